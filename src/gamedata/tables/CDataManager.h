// Loads the configuration tables at start-up.
#pragma once

namespace yard::CDataManager {

/// Every table but the three of the billiards game. A missing file leaves its table empty; a malformed one throws.
void ReladAll();
/// The three tables of the billiards game, which start-up leaves out.
void LoadBilliards();

}  // namespace yard::CDataManager

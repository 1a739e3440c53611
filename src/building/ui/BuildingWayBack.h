// The ways out of the building world that several windows share.
#pragma once

namespace yard::BuildingWayBack {

/// To where the player came from: the merge game left, or the home window, opened over the building.
void ToGame();
/// Over the building, which keeps running beneath it.
void OpenHome();

}  // namespace yard::BuildingWayBack

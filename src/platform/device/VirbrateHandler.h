// The games' way to vibrate the device. A request is ignored when it cannot, or the player has switched shaking off.
#pragma once

namespace yard::VirbrateHandler {

/// After `AndroidJavaObjectManager::Init`.
void Init();
void ShortVirbrate();
void MidVirbrate();
void LongVirbrate();
void Dispose();

}  // namespace yard::VirbrateHandler

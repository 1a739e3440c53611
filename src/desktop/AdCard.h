// The full-screen card that stands in for an advertisement. It is accepted when closed after its countdown.
#pragma once

#include "platform/Plugins.h"

namespace yard {

class SceneObject;

void BuildAdCard(SceneObject& root, AdUnit unit);

}  // namespace yard

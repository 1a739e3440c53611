// An invisible area that catches touches.
#pragma once

#include "engine/ui/Graphic.h"

namespace yard {

using UIRaycastArea = HitArea;

}  // namespace yard

// A scene's sky and haze, which the camera rig takes on when it arrives.
#pragma once

#include "content/kit/Palette.h"
#include "engine/scene/Component.h"

namespace yard {

class Atmosphere : public Component {
public:
    Atmosphere(kit::SkyColors colors, float clearDistance) : sky(colors), hazeStart(clearDistance) {}

    kit::SkyColors sky;
    /// From the camera.
    float hazeStart;
};

}  // namespace yard

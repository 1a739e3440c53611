// Blinks the lights of the wheel's rim: its children, each with the two looks "Point_01" and "Point_02".
#pragma once

#include "engine/scene/Component.h"

namespace yard {

class WheelFortuneFrameLights : public Component {
public:
    float intervalTime = 1;

private:
    void OnFrame() override;

    int state = 1;
    float time = 0;
};

}  // namespace yard

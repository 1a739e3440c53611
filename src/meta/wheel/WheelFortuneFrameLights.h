// Blinks the lights of the wheel's rim: its children, each with the two looks "Point_01" and "Point_02".
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace yard {

class WheelFortuneFrameLights : public Component {
public:
    float intervalTime = 1;

private:
    void OnWake() override;
    void OnFrame() override;

    std::vector<Ref<SceneObject>> list_items;
    std::vector<Ref<SceneObject>> list_item_point_01;
    std::vector<Ref<SceneObject>> list_item_point_02;
    int state = 1;
    float time = 0;
};

}  // namespace yard

// One floating gain: it grows on its way between two points of the scene, then rises a little and fades.
#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace yard {

class Graphic;
class Text;

class HUDItem : public Component {
public:
    void SetText(std::string_view content);
    void StartAnim();
    /// True when the item is done.
    bool OnUpdate(float dt);

    float duration = 0.6f;
    Vec3 srcPos{0};
    Vec3 destPos{0};

private:
    struct Leg {
        Vec3 from{0};
        Vec3 to{0};
        float fromAlpha = 0;
        float toAlpha = 0;
        float life = 0;
    };

    void OnWake() override;
    void _SetAlpha(float alpha);

    Ref<Text> text;
    Ref<Graphic> icon;
    Leg m_leg;
    float _timePass = 0;
    bool _fading = false;
};

}  // namespace yard

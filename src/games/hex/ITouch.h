// What a press in the hexagon scene is routed to. Positions are screen points.
#pragma once

#include "engine/system/Math.h"

namespace yard {

class SceneObject;

class ITouch {
public:
    virtual void TouchBegin(Vec2 pos, SceneObject& touchObj) = 0;
    /// Every frame of the press, the first and the last included.
    virtual void Touching(Vec2 /*pos*/) {}
    virtual void TouchEnd(Vec2 pos) = 0;

protected:
    ~ITouch() = default;

    static bool IsTap(Vec2 pressPos, Vec2 releasePos) {
        constexpr float kTapReach = 20;
        return glm::distance(pressPos, releasePos) < kTapReach;
    }
};

}  // namespace yard

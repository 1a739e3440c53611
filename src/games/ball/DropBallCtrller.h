// A tube's drop point: the waiting ball hangs under it, and the player drags it sideways and lets go.
#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

class LineRenderer;

class DropBallCtrller : public Component {
public:
    /// Half the width of the tube.
    static constexpr float m_width = 3.2f;
    /// A release over a collider on this layer taps the plane.
    static constexpr std::string_view kPlaneLayer = "Plane";

    /// Back to the middle of the tube.
    void InitPos();
    /// Pulls the waiting ball in from the walls.
    void KeepInside();
    static bool IsTouchUI();

    /// Between the points of the aiming line.
    float m_lineStep = 0.5f;
    /// How much faster than the pointer the ball moves.
    float m_param = 3;

private:
    void OnWake() override;
    void OnDisable() override { _EndDrag(); }
    void OnFrame() override;

    void _Press();
    void _Release();
    void _Drag();
    void _EndDrag();
    void _MoveTo(float x);
    void _DrawAimingLine();

    Ref<LineRenderer> m_lineRender;
    Vec2 m_prePos{0};
    bool m_isDraging = false;
    /// Also until the first press: the release of one that began in another scene or tube drops nothing.
    bool m_isOnUI = true;
};

}  // namespace yard

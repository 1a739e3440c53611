// A band that follows its object and dies away behind it.
#pragma once

#include <deque>

#include "engine/render/effects/Ribbon.h"

namespace yard {

class TrailRenderer : public Ribbon {
public:
    /// Narrows and fades to nothing unless its ramps are changed.
    TrailRenderer();

    /// Call it after a jump that should leave no trail.
    void Clear() { m_marks.clear(); }
    void Draw(Painter& painter) override;
    std::optional<Bounds> WorldBounds() const override;

    /// Seconds that a piece of the trail lasts.
    float lifetime = 0.3f;
    /// How far the object moves before the trail gets another point.
    float minDistance = 0.05f;
    bool isEmitting = true;

protected:
    void OnDisable() override;

private:
    struct Mark {
        Vec3 position;
        float time;
    };

    void OnLateFrame() override;

    /// The newest first.
    std::deque<Mark> m_marks;
};

}  // namespace yard

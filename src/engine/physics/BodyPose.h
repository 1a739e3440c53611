// Keeps a simulated body and its scene object in step. Fifty steps a second would judder at sixty frames, so
// between steps the object shows a blend of the last two results.
#pragma once

#include "engine/system/Math.h"

namespace yard {

class SceneObject;

class BodyPose {
public:
    /// Takes over whatever the game has changed on the object; true when the body must be put there.
    bool FollowObject(const SceneObject& object);
    void RecordStep(SceneObject& object, Vec3 position, Quat rotation);
    /// Puts the object `blend` of the way through the last step. What the game has changed stays.
    void Show(SceneObject& object, float blend);
    /// Forgets the last step, for a body that leaves the simulation where its object is.
    void Settle(const SceneObject& object);
    /// How far the frame's time is into the next step.
    static float FrameBlend();

    Vec3 Position() const { return m_now.position; }
    Quat Rotation() const { return m_now.rotation; }

private:
    struct Placement {
        Vec3 position{0};
        Quat rotation{kNoRotation};

        bool operator==(const Placement&) const = default;
    };

    void _NoticeChanges(const SceneObject& object);
    void _Write(SceneObject& object, Placement placement);

    Placement m_before;
    Placement m_now;
    Placement m_shown;
    bool m_wasMoved = true;
};

}  // namespace yard

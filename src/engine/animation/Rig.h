// What the animator and the clip player share: clips tied to real objects, and a turn in the frame while they move.
#pragma once

#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace yard {

class Rig : public Component {
protected:
    /// One value for each animated property of each object.
    using Pose = std::vector<Vec3>;

    struct BoundClip {
        ClipPtr clip;
        /// For each track, its place in a pose.
        std::vector<std::size_t> channels;
        std::vector<Ref<SceneObject>> customTargets;
    };

    /// Finds the clip's objects; what they look like when first bound is the rest pose.
    void _Bind(BoundClip& bound);
    const Pose& _RestPose() const { return m_restPose; }
    const Pose& _ShownPose() const { return m_shownPose; }
    /// Moves the clip's channels of `pose` towards the clip by `weight`.
    static void _Mix(Pose& pose, const BoundClip& bound, float seconds, float weight);
    void _Show(const Pose& pose);
    static void _ShowCustom(const BoundClip& bound, float seconds);
    /// Raises the events from `from` up to `to` seconds of play.
    void _RaiseEvents(const Clip& clip, float from, float to);

    void _KeepMoving();
    /// False once nothing moves any more; the rig then costs nothing until `_KeepMoving`.
    virtual bool _Animate() = 0;

private:
    friend class RigRunner;

    struct Channel {
        Ref<SceneObject> object;
        Clip::Property property;

        bool operator==(const Channel&) const = default;
        Vec3 Read() const;
    };

    SceneObject* _Target(const std::string& path) const;

    std::vector<Channel> m_channels;
    Pose m_restPose;
    Pose m_shownPose;
    bool m_isListed = false;
    bool m_isMoving = false;
};

}  // namespace yard

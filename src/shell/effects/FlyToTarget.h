// Flies its object to a target along a random path, circling or swerving, with its x axis as the nose.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace yard {

class Tween;

class FlyToTarget : public Component {
public:
    /// The path ends where `target` is now. A flight still under way is given up.
    void Fly(const SceneObject& target, std::function<void()> callback);
    /// Gives up the flight where it is, without the callback.
    void Stop();

    /// Of the circle.
    float m_radius = 1.5f;
    float m_minTime = 1;
    float m_maxTime = 1.4f;
    /// A target this near is always circled to.
    float m_roundRange = 2;
    /// How large it swells on the way.
    float m_scale = 1.5f;

private:
    enum class PathType { Linear = 0, CatmullRom = 1 };

    void OnWake() override { m_initRotate = Object().LocalEuler(); }
    void _BuildPath(Vec3 goal);
    void _AddCircle(Vec3 start, Vec3 goal);
    void _AddSwerve(Vec3 start, Vec3 goal);
    void _Head(Vec3 direction);
    void _Arrive();

    std::vector<Vec3> m_listPath;
    PathType m_pathType = PathType::Linear;
    std::function<void()> m_copleteCallback;
    Vec3 m_initRotate{0};
    float m_animTime = 0;
    Ref<Tween> m_flight;
};

}  // namespace yard

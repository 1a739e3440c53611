/*
 * Runs decorative movements through one component, Motion, which counts seconds and passes them to
 * a pose function. Each builder supplies a pose that works out the object's state from the elapsed
 * time, and Animate attaches it. PopIn and FadeIn end after their duration, while Spin, Pulse and
 * Bob run on without end.
 */
#include "content/kit/Motion.h"

#include <limits>
#include <utility>

#include "engine/animation/Curve.h"
#include "engine/system/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace yard::kit {
namespace {

constexpr float kPopSeconds = 0.28f;
constexpr float kPopFromScale = 0.7f;
constexpr float kFadeSeconds = 0.16f;
constexpr float kEndless = std::numeric_limits<float>::infinity();

// Not a tween: those stand still while the application is paused beneath an overlay.
class Motion final : public Component {
public:
    using Pose = std::function<void(float seconds)>;

    Motion(float duration, Pose pose) : m_duration(duration), m_pose(std::move(pose)) {}

protected:
    void OnEnable() override {
        m_seconds = 0;
        m_pose(0);
    }

private:
    void OnFrame() override {
        if (m_seconds >= m_duration) return;
        // Clamping makes the last call land exactly on the duration, so a finished movement rests
        // at its end value. With kEndless the clamp has no effect.
        m_seconds = std::min(m_seconds + Time::RealDelta(), m_duration);
        m_pose(m_seconds);
    }

    float m_duration;
    Pose m_pose;
    float m_seconds = 0;
};

SceneObject& Animate(SceneObject& object, float duration, Motion::Pose pose) {
    return object.Add<Motion>(duration, std::move(pose)).Object();
}

float Wave(float seconds, float period) {
    return std::sin(2 * kPi * seconds / period);
}

}  // namespace

SceneObject& PopIn(SceneObject& object) {
    // The present scale is captured as the rest scale, so set it before calling. OutBack
    // overshoots 1 before it settles there.
    return Animate(object, kPopSeconds, [&object, rest = object.LocalScale()](float seconds) {
        object.SetLocalScale(rest * glm::mix(kPopFromScale, 1.0f, Eased(Ease::OutBack, seconds / kPopSeconds)));
    });
}

SceneObject& FadeIn(SceneObject& object) {
    return Animate(object, kFadeSeconds, [group = Ref<CanvasGroup>(object.GetOrAdd<CanvasGroup>())](float seconds) {
        group->alpha = seconds / kFadeSeconds;
    });
}

SceneObject& Spin(SceneObject& object, float degreesPerSecond) {
    return Animate(object, kEndless, [=, &object](float seconds) {
        // Sets the whole rotation, so an earlier tilt is lost. At 20 degrees a second a turn takes
        // 18 seconds.
        object.SetLocalEuler({0, 0, -degreesPerSecond * seconds});
    });
}

SceneObject& Pulse(SceneObject& object, float amount, float period) {
    return Animate(object, kEndless, [=, &object, rest = object.LocalScale()](float seconds) {
        object.SetLocalScale(rest * (1 + amount * Wave(seconds, period)));
    });
}

// By steps, so that anchors and game code may still move the object.
SceneObject& Bob(SceneObject& object, float height, float period) {
    return Animate(object, kEndless, [=, &object, last = 0.0f](float seconds) mutable {
        const float lift = height * Wave(seconds, period);
        // Only the change since the last pose is added. When the motion restarts, the lift is 0
        // and the step takes back what was left over.
        object.SetLocalPosition(object.LocalPosition() + kUp * (lift - std::exchange(last, lift)));
    });
}

}  // namespace yard::kit

// One-off changes over time, started from code. A tween ends with its owner; hold it as a Ref<Tween>.
#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Ref.h"

namespace yard {

class SceneObject;

enum class LoopStyle { Restart, BackAndForth };

class Tween : public Tracked {
public:
    static constexpr int kForever = -1;
    using Apply = std::function<void(float easedProgress)>;
    /// Called when the tween begins, after its delay, so that it can start from the value of that moment.
    using Begin = std::function<Apply()>;

    Tween(const Tracked& owner, float seconds, Begin begin)
        : m_owner(owner.Life()), m_duration(seconds), m_begin(std::move(begin)) {}

    /// `Ease::OutQuad` unless set.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopStyle style = LoopStyle::Restart);
    /// Goes on while the time scale is 0.
    Tween& UseRealTime();
    /// Runs from the end to the start, retracing the ease.
    Tween& Backwards();
    Tween& OnComplete(std::function<void()> callback);

    // For a tween made by `Tweens::Sequence`, which takes over the running of its parts.
    Tween& Append(Tween& part);
    /// Starts `part` together with the part appended last.
    Tween& Join(Tween& part);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);

    /// Stops where it is, without the completion callback.
    void Kill();
    /// Jumps to the end, with the completion callback.
    void Complete();

private:
    friend class TweenRunner;

    struct Part {
        Ref<Tween> tween;
        float start;
        bool isDone = false;
    };

    bool _IsLive() const { return Life().IsAlive() && m_owner.IsAlive(); }
    float _TotalSeconds() const { return m_delay + m_duration * static_cast<float>(std::max(m_loops, 1)); }
    bool _Seek(float seconds);
    void _Show(float progress);
    void _Advance(float seconds);
    Tween& _Insert(Tween& part, float start);

    Lifetime m_owner;
    float m_duration;
    Begin m_begin;
    Apply m_apply;
    std::function<void()> m_onComplete;
    std::optional<Curve> m_curve;
    std::vector<Part> m_parts;
    Ease m_ease = Ease::OutQuad;
    LoopStyle m_loopStyle = LoopStyle::Restart;
    float m_delay = 0;
    float m_elapsed = 0;
    int m_loops = 1;
    int m_lap = 0;
    bool m_usesRealTime = false;
    bool m_isBackwards = false;
    bool m_isPart = false;
};

struct Shake {
    float seconds = 1;
    float strength = 1;
    /// Swings a second.
    int vibrato = 10;
    /// How far, in degrees, a swing may stray from going straight back.
    float randomness = 90;
    bool fadesOut = true;
};

namespace Tweens {

Tween& Start(const Tracked& owner, float seconds, Tween::Begin begin);
/// Hands `apply` the eased progress, 0 to 1.
Tween& Progress(const Tracked& owner, float seconds, Tween::Apply apply);
Tween& Sequence(const Tracked& owner);
void KillAll(const Tracked& owner);

/// Integers are rounded to the nearest, halves to even.
template <class T>
T Between(T from, T to, float progress) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::nearbyint(from + (static_cast<double>(to) - from) * Clamp01(progress)));
    } else {
        return from * (1 - progress) + to * progress;
    }
}

template <class T, class Set>
Tween& Value(const Tracked& owner, T from, T to, float seconds, Set set) {
    return Progress(owner, seconds, [=](float progress) { set(Between(from, to, progress)); });
}

/// From whatever the getter answers when the tween begins: `To(image, &Image::Tint, &Image::SetTint, kWhite, 1)`.
template <class Target, class Get, class Set>
Tween& To(Target& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, Target&>> to, float seconds) {
    return Start(target, seconds, [=, &target]() -> Tween::Apply {
        return [=, &target, from = std::invoke(get, target)](float progress) {
            std::invoke(set, target, Between(from, to, progress));
        };
    });
}

// These are owned by the object that they move.
Tween& Move(SceneObject& object, Vec3 position, float seconds);
Tween& LocalMove(SceneObject& object, Vec3 position, float seconds);
Tween& Scale(SceneObject& object, Vec3 scale, float seconds);
Tween& LocalRotate(SceneObject& object, Vec3 degrees, float seconds);
/// Along a Catmull-Rom curve through world `points`, at an even speed before the ease. The curve starts where
/// the object is, unless the first point is there already.
Tween& Path(SceneObject& object, std::vector<Vec3> points, float seconds, int resolution = 10);
/// A new shake replaces one still running on the object, which therefore always comes back to rest.
Tween& ShakeRotation(SceneObject& object, Shake shake);

}  // namespace Tweens
}  // namespace yard

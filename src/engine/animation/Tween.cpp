/*
 * Advances values over time: a tween turns elapsed seconds into a lap and a progress from 0 to 1,
 * eases it and hands it to a function that changes the object. One runner holds the tweens and
 * steps them in the frame's tween phase; it passes over parts of a sequence, which the sequence
 * seeks to its own time instead. Killing a tween just ends its life, and the runner frees it at
 * the end of its next pass. The factories below differ in what they read at the beginning and what
 * they write with each progress.
 */
#include "engine/animation/Tween.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <glm/gtx/spline.hpp>
#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/system/Application.h"
#include "engine/system/Error.h"
#include "engine/system/Random.h"
#include "engine/system/Service.h"
#include "engine/system/Time.h"

namespace yard {

/// Owns every tween and advances them once a frame.
class TweenRunner {
public:
    TweenRunner() {
        Application::Current().AddToFrame(FramePhase::Tweens, [this] { _Run(); });
    }

    Tween& Add(std::unique_ptr<Tween> tween) { return *m_tweens.emplace_back(std::move(tween)); }

    void KillAll(const Tracked& owner) {
        for (const auto& tween : m_tweens) {
            if (tween->m_owner == owner.Life()) tween->Kill();
        }
    }

private:
    // Callbacks may start tweens and so grow the list. The count is taken beforehand, so new ones
    // wait for the next frame, and the loop goes by index because growth would invalidate
    // iterators. The tweens themselves stay put behind their pointers.
    void _Run() {
        for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i) {
            Tween& tween = *m_tweens[i];
            if (tween.m_isPart || !tween._IsLive()) continue;
            if (!tween.m_usesRealTime && Time::Scale() == 0) continue;
            tween._Advance(tween.m_usesRealTime ? Time::RealDelta() : Time::Delta());
        }
        // Catches tweens whose owner has ended. `Kill` also ends the parts of a sequence, so that
        // they are erased with it below.
        for (const auto& tween : m_tweens) {
            if (!tween->_IsLive()) tween->Kill();
        }
        std::erase_if(m_tweens, [](const auto& tween) { return !tween->Life().IsAlive(); });
    }

    std::vector<std::unique_ptr<Tween>> m_tweens;
};

Tween& Tween::SetEase(Ease ease) {
    m_ease = ease;
    return *this;
}

// A curve takes precedence over the named ease in `_Show`.
Tween& Tween::SetEase(Curve curve) {
    m_curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    m_delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopStyle style) {
    m_loops = count;
    m_loopStyle = style;
    return *this;
}

Tween& Tween::UseRealTime() {
    m_usesRealTime = true;
    return *this;
}

Tween& Tween::Backwards() {
    m_isBackwards = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    m_onComplete = std::move(callback);
    return *this;
}

Tween& Tween::Append(Tween& part) {
    return _Insert(part, m_duration);
}

// Uses the start of the last part, not the end of the sequence, so an interval appended in between
// does not delay the joined part.
Tween& Tween::Join(Tween& part) {
    return _Insert(part, m_parts.empty() ? 0 : m_parts.back().start);
}

Tween& Tween::AppendInterval(float seconds) {
    m_duration += seconds;
    return *this;
}

// The callback hangs on an empty sequence of zero length, which is over as soon as the time
// reaches its start.
Tween& Tween::AppendCallback(std::function<void()> callback) {
    return Append(Tweens::Sequence(*this).OnComplete(std::move(callback)));
}

// The part's length is read here, so its delay and loops must be set before it is added. Appending
// a part of 2 s with a delay of 0.5 s to a sequence of 1 s gives start 1 and a duration of 3.5. A
// part that loops forever counts as one lap.
Tween& Tween::_Insert(Tween& part, float start) {
    part.m_isPart = true;
    m_parts.push_back({part, start});
    m_duration = std::max(m_duration, start + part._TotalSeconds());
    return *this;
}

void Tween::Kill() {
    _EndLife();
    for (const Part& part : m_parts) {
        if (part.tween) part.tween->Kill();
    }
}

void Tween::Complete() {
    if (!_IsLive()) return;
    // An endless tween has no end to jump to, so it is cut to one lap first.
    m_loops = std::max(m_loops, 1);
    _Advance(_TotalSeconds());
}

void Tween::_Advance(float seconds) {
    m_elapsed += seconds;
    try {
        // Applying the value may itself kill the tween or end its owner; the completion callback
        // is then left out.
        if (!_Seek(m_elapsed) || !_IsLive()) return;
        // Ends the life before the callback, which therefore finds the tween already over. The
        // object still exists, since erasing is left to `_Run`.
        Kill();
        if (m_onComplete) m_onComplete();
    } catch (...) {
        // A tween that throws is ended, so it does not throw again next frame, and the other
        // tweens still get their turn.
        Kill();
        ReportCurrentException();
    }
}

// Shows the state `seconds` after the start; true at the end.
bool Tween::_Seek(float seconds) {
    // Absorbs the rounding of summed frame times, which could otherwise put the end off by a
    // frame.
    constexpr float kSlack = 1e-5f;
    if (seconds + kSlack < m_delay) return false;
    // Emptied as it is called, so the start value is read once and later laps reuse it.
    if (m_begin) m_apply = std::exchange(m_begin, {})();

    // A duration of 0 counts as over even when looping forever, which also keeps the division
    // below from dividing by zero.
    const bool isOver = m_duration <= 0 || (m_loops != kForever && seconds + kSlack >= _TotalSeconds());
    const float laps = isOver ? static_cast<float>(std::max(m_loops, 1)) : (seconds - m_delay) / m_duration;
    // With a duration of 2, a delay of 1 and 3 loops, second 6 gives 2.5 laps: lap 2, progress
    // 0.5. At the end laps is 3, and taking one off gives lap 2 with progress 1 rather than a new
    // lap at 0.
    const int lap = static_cast<int>(laps) - (isOver ? 1 : 0);
    // A frame can step over the end of a lap. The parts are first brought to their end, so that
    // their callbacks still run, and then made ready to play again.
    if (std::exchange(m_lap, lap) != lap && !m_parts.empty()) {
        _Show(1);
        for (Part& part : m_parts) part.isDone = false;
    }
    const float progress = laps - static_cast<float>(lap);
    const bool isReturning = m_loopStyle == LoopStyle::BackAndForth && lap % 2 == 1;
    _Show(isReturning != m_isBackwards ? 1 - progress : progress);
    return isOver;
}

// The ease shapes just this tween's own value; parts get the plain progress and apply their own. A
// finished part is skipped, so it does not overwrite what a later part does to the same property.
void Tween::_Show(float progress) {
    if (m_apply) m_apply(m_curve ? m_curve->Evaluate(progress) : Eased(m_ease, progress));
    for (Part& part : m_parts) {
        if (part.isDone || !part.tween || !part.tween->_IsLive() || !_IsLive()) continue;
        Tween& tween = *part.tween;
        // At progress 0.5 of 3.5 s, a part that starts at 1 is sought to 0.75 s. A negative time
        // means that it has not begun. At the end it gets its own full length, so rounding cannot
        // leave it short.
        part.isDone = tween._Seek(progress >= 1 ? tween._TotalSeconds() : progress * m_duration - part.start);
        // The part is not killed here: it must stay alive for the next lap, and ends with its
        // sequence.
        if (part.isDone && tween.m_onComplete) tween.m_onComplete();
    }
}

namespace Tweens {
namespace {

/// A Catmull-Rom curve as a line of short straight pieces, walked by distance.
class Route {
public:
    Route(const std::vector<Vec3>& points, int resolution) {
        const int last = static_cast<int>(points.size()) - 1;
        // The curve needs a neighbour on either side of a piece; at the ends the outermost point
        // stands in for it.
        const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
        _Add(points.front());
        for (int i = 0; i < last; ++i) {
            for (int step = 1; step <= resolution; ++step) {
                _Add(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(step) / resolution));
            }
        }
    }

    Vec3 At(float progress) const {
        const float distance = Clamp01(progress) * m_distances.back();
        // The first distance strictly greater than the wanted one, so the piece has a length above
        // zero even where points coincide. With distances 0, 3 and 4, progress 0.5 means distance
        // 2: `to` is 1 and `along` is 2/3.
        const std::size_t to = std::ranges::upper_bound(m_distances, distance) - m_distances.begin();
        if (to == m_points.size()) return m_points.back();
        const float along = (distance - m_distances[to - 1]) / (m_distances[to] - m_distances[to - 1]);
        return Lerp(m_points[to - 1], m_points[to], along);
    }

private:
    void _Add(Vec3 point) {
        m_distances.push_back(m_points.empty() ? 0 : m_distances.back() + glm::distance(m_points.back(), point));
        m_points.push_back(point);
    }

    std::vector<Vec3> m_points;
    std::vector<float> m_distances;
};

struct RunningShake : Component {
    Ref<Tween> tween;
    // The part of the object's rotation that comes from shaking. It outlives a killed tween, so
    // the next shake can take it out again.
    Quat offset = kNoRotation;
};

// Euler offsets in degrees that begin and end at zero. 10 swings a second for 1 s give 11 entries;
// with fading, the reach falls from full strength at the first swing to 0.2 of it at the ninth.
std::vector<Vec3> Swings(const Shake& shake) {
    const int count = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * shake.seconds));
    RandomSource random(Time::FrameCount());
    std::vector<Vec3> swings{Vec3(0)};
    float heading = random.Float(0, 360);
    for (int i = 1; i < count; ++i) {
        heading += 180 + random.Float(-shake.randomness, shake.randomness);
        const float reach = shake.strength * (shake.fadesOut ? 1 - static_cast<float>(i - 1) / count : 1);
        swings.push_back(FromEuler({0, random.Float(-shake.randomness, shake.randomness) / 2, heading}) * kRight *
                         reach);
    }
    swings.emplace_back(0);
    return swings;
}

}  // namespace

Tween& Start(const Tracked& owner, float seconds, Tween::Begin begin) {
    return Service<TweenRunner>().Add(std::make_unique<Tween>(owner, seconds, std::move(begin)));
}

Tween& Progress(const Tracked& owner, float seconds, Tween::Apply apply) {
    return Start(owner, seconds, [apply = std::move(apply)] { return apply; });
}

Tween& Sequence(const Tracked& owner) {
    return Start(owner, 0, {});
}

void KillAll(const Tracked& owner) {
    // Does not create a runner merely to find it empty.
    if (auto* runner = ExistingService<TweenRunner>()) runner->KillAll(owner);
}

Tween& Move(SceneObject& object, Vec3 position, float seconds) {
    return To(object, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween& LocalMove(SceneObject& object, Vec3 position, float seconds) {
    return To(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween& Scale(SceneObject& object, Vec3 scale, float seconds) {
    const auto set = [](SceneObject& target, Vec3 value) { target.SetLocalScale(value); };
    return To(object, &SceneObject::LocalScale, set, scale, seconds);
}

// Blends the three angles as numbers, so going from 350 to 10 turns back through 340 degrees
// instead of on through 20.
Tween& LocalRotate(SceneObject& object, Vec3 degrees, float seconds) {
    return To(object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, degrees, seconds);
}

Tween& Path(SceneObject& object, std::vector<Vec3> points, float seconds, int resolution) {
    return Start(object, seconds, [=, &object]() mutable -> Tween::Apply {
        if (points.empty() || glm::distance(points.front(), object.Position()) > 1e-3f) {
            points.insert(points.begin(), object.Position());
        }
        return [&object, route = Route(points, resolution)](float progress) { object.SetPosition(route.At(progress)); };
    });
}

Tween& ShakeRotation(SceneObject& object, Shake shake) {
    auto& running = object.GetOrAdd<RunningShake>();
    if (running.tween) running.tween->Kill();
    Tween& tween = Progress(object, shake.seconds, [&running, swings = Swings(shake)](float progress) {
        const float place = Clamp01(progress) * static_cast<float>(swings.size() - 1);
        // Held to the last pair, so that progress 1 ends on the final swing instead of reading
        // past it.
        const std::size_t from = std::min(static_cast<std::size_t>(place), swings.size() - 2);
        const Quat offset = FromEuler(Lerp(swings[from], swings[from + 1], place - static_cast<float>(from)));
        // Takes out the previous offset before adding the new one, so turns made by other code
        // during the shake are kept.
        const Quat rest = running.Object().LocalRotation() * glm::inverse(std::exchange(running.offset, offset));
        running.Object().SetLocalRotation(glm::normalize(rest * offset));
    });
    running.tween = tween;
    return tween.SetEase(Ease::Linear);
}

}  // namespace Tweens
}  // namespace yard

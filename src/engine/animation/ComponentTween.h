// Tweens that a template carries as components: they play while enabled, and can be replayed in both directions.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Signal.h"

namespace yard {

class ComponentTween : public Component {
public:
    enum class Style { Once, Loop, BackAndForth };

    /// The `T` on `object`, added if missing, set to play once from its start.
    template <class T>
    static T& Begin(SceneObject& object, float seconds, float delay = 0) {
        T& tween = object.GetOrAdd<T>();
        tween._Rewind(seconds, delay);
        return tween;
    }

    bool IsForward() const { return m_isForward; }
    float Factor() const { return m_factor; }
    /// Also shows the tween at that factor.
    void SetFactor(float factor);
    /// The beginning of a reversed tween is its end.
    void ResetToBeginning();
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Shows the tween at `factor`, shaped by the curve.
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

    float duration = 1;
    float delay = 0;
    Curve animationCurve;
    Style style = Style::Once;
    bool usesPhysicsStep = false;
    bool usesRealTime = false;
    Signal<> onFinished;

protected:
    virtual void OnUpdate(float easedFactor, bool isFinished) = 0;

private:
    void OnFirstFrame() override { _Advance(0); }
    void OnFrame() override;
    void OnPhysicsStep() override;
    void _Advance(float seconds);
    void _Rewind(float seconds, float delaySeconds);

    float m_factor = 0;
    float m_waited = 0;
    bool m_isForward = true;
};

/// A component tween of one value; the deriving class says where the value lives.
template <class T>
class ValueTween : public ComponentTween {
public:
    explicit ValueTween(T initial = T(0)) : from(initial), to(initial) {}

    virtual T value() = 0;
    virtual void setValue(T value) = 0;

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { setValue(from); }
    void SetCurrentValueToEnd() { setValue(to); }

    /// Plays the `Derived` on `object` from its current value to `target`; no time at all means a jump.
    template <class Derived>
    static Derived& BeginTowards(SceneObject& object, float seconds, T target) {
        Derived& tween = Begin<Derived>(object, seconds);
        tween.from = tween.value();
        tween.to = target;
        tween.FinishIfInstant();
        return tween;
    }

    void FinishIfInstant() {
        if (duration > 0) return;
        Sample(1, true);
        SetEnabled(false);
    }

    T from;
    T to;

protected:
    void OnUpdate(float factor, bool) override { setValue(from * (1 - factor) + to * factor); }
};

/// A tween of one of the object's local vectors.
template <Vec3 (SceneObject::*Get)() const, void (SceneObject::*Set)(Vec3)>
class PlacementTween : public ValueTween<Vec3> {
public:
    PlacementTween() { from = to = Read(Object()); }

    static Vec3 Read(const SceneObject& object) { return (object.*Get)(); }
    static void Write(SceneObject& object, Vec3 value) { (object.*Set)(value); }
    Vec3 value() override { return Read(Object()); }
    void setValue(Vec3 value) override { Write(Object(), value); }
};

using PositionTween = PlacementTween<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>;
using ScaleTween = PlacementTween<&SceneObject::LocalScale, &SceneObject::SetLocalScale>;
/// In degrees.
using RotationTween = PlacementTween<&SceneObject::LocalEuler, &SceneObject::SetLocalEuler>;

}  // namespace yard

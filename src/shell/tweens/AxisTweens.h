// Component tweens of one axis of the local position, scale or rotation.
#pragma once

#include "engine/animation/ComponentTween.h"

namespace yard {

/// `Whole` is the engine's tween of the whole vector, which knows where that vector lives.
template <class Whole>
class AxisTween : public ValueTween<float> {
public:
    enum Axis { Axis_X = 0, Axis_Y = 1, Axis_Z = 2 };

    /// Begins the tween of the whole vector, not one of this class.
    static Whole& Begin(SceneObject& object, float seconds, Vec3 target) {
        return Whole::template BeginTowards<Whole>(object, seconds, target);
    }

    float value() override { return Whole::Read(Object())[axis]; }

    void setValue(float value) override {
        Vec3 whole = Whole::Read(Object());
        whole[axis] = value;
        Whole::Write(Object(), whole);
    }

    Axis axis = Axis_X;
};

using TweenPositionAxis = AxisTween<PositionTween>;
using TweenScaleAxis = AxisTween<ScaleTween>;

class TweenRotationAxis : public AxisTween<RotationTween> {
public:
    static RotationTween& Begin(SceneObject& object, float seconds, Quat rotation) {
        return AxisTween::Begin(object, seconds, ToEuler(rotation));
    }
};

}  // namespace yard

// The five transitions: alpha, colour, anchored position, scale and size. One whose target is missing still keeps time.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/UIRect.h"
#include "shell/tweens/GlideTweenBase.h"

namespace yard {

template <class T>
class GlideTweenOf : public GlideTweenBase {
public:
    T from;
    T to;

protected:
    /// With a curve, the way out retraces the way in; without, both ease out.
    enum class Easing { ByCurve, Plain };

    GlideTweenOf(T start, T end, Easing easing) : from(start), to(end), m_easing(easing) {}

    virtual void _Apply(T value) = 0;
    void SetValueFrom() override { _Apply(from); }
    void SetValueTo() override { _Apply(to); }
    void StartIn() override { _Run(from, to); }
    void StartOut() override { m_easing == Easing::ByCurve ? _Run(from, to).Backwards() : _Run(to, from); }

    void _StopMoving() override {
        if (tweener) tweener->Kill();
    }

private:
    Tween& _Run(T start, T end) {
        tweener = Tweens::Value(*this, start, end, duration, [this](T value) { _Apply(value); });
        return m_easing == Easing::ByCurve ? tweener->SetEase(animationCurve) : *tweener;
    }

    Easing m_easing;
    Ref<Tween> tweener;
};

/// Of the canvas group on its object.
class GlideTweenAlpha : public GlideTweenOf<float> {
public:
    GlideTweenAlpha() : GlideTweenOf(0, 1, Easing::ByCurve) {}

private:
    void _Apply(float alpha) override;
};

/// Of the graphic on its object.
class GlideTweenColor : public GlideTweenOf<Color> {
public:
    GlideTweenColor() : GlideTweenOf(kWhite, kWhite, Easing::Plain) {}

private:
    void _Apply(Color color) override;
};

class GlideTweenPosition : public GlideTweenOf<Vec2> {
public:
    GlideTweenPosition() : GlideTweenOf(Vec2(0), Vec2(0), Easing::ByCurve) {}

private:
    void _Apply(Vec2 position) override;
};

class GlideTweenScale : public GlideTweenOf<Vec3> {
public:
    GlideTweenScale() : GlideTweenOf(Vec3(0), Vec3(1), Easing::ByCurve) {}

private:
    void _Apply(Vec3 scale) override { Object().SetLocalScale(scale); }
};

class GlideTweenSize : public GlideTweenOf<Vec2> {
public:
    /// The value is the size delta, the real size, or the size of a rectangle hung from the parent's edges.
    enum class SetType { Default = 0, SizeAnchor = 1, InsetAndSizeEdge = 2 };
    enum class Edge { Left, Right, Top, Bottom };

    GlideTweenSize() : GlideTweenOf(Vec2(0), Vec2(0), Easing::Plain) {}

    SetType m_setType = SetType::Default;
    Vec2 inset{0};
    Edge edge_width = Edge::Top;
    Edge edge_height = Edge::Top;

private:
    void _Apply(Vec2 size) override;
};

}  // namespace yard

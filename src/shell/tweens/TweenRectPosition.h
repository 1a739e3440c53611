// A component tween of the anchored position.
#pragma once

#include "engine/animation/ComponentTween.h"
#include "engine/ui/UIRect.h"

namespace yard {

class TweenRectPosition : public ValueTween<Vec2> {
public:
    Vec2 value() override { return mTrans->AnchoredPosition(); }
    void setValue(Vec2 position) override { mTrans->SetAnchoredPosition(position); }

private:
    Ref<UIRect> mTrans = Object().GetOrAdd<UIRect>();
};

}  // namespace yard

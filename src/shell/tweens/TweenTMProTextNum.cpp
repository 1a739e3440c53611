/*
 * Begins the count between two numbers, writes a set value to the label as a whole number, and
 * runs the callbacks after the base update.
 */
#include "shell/tweens/TweenTMProTextNum.h"

#include <fmt/format.h>

#include "core/helpers/Saturate.h"
#include "engine/ui/Text.h"

namespace yard {

TweenTMProTextNum& TweenTMProTextNum::Begin(SceneObject& object, float seconds, float startNum, float endNum) {
    auto& tween = ComponentTween::Begin<TweenTMProTextNum>(object, seconds);
    tween.from = startNum;
    tween.to = endNum;
    tween.m_strFormat = kPlainFormat;
    tween.FinishIfInstant();
    return tween;
}

void TweenTMProTextNum::setValue(float value) {
    _value = value;
    if (Text* mText = Object().Get<Text>())
        mText->SetText(fmt::format(fmt::runtime(m_strFormat), Saturate::ToInt(value)));
}

void TweenTMProTextNum::OnUpdate(float factor, bool isFinished) {
    ValueTween::OnUpdate(factor, isFinished);
    // Taking the list out first lets a callback add to it during the loop. What it adds waits for
    // the next sample and then runs ahead of the callbacks kept here.
    const std::vector<Callback> running = std::exchange(onUpdate, {});
    for (const Callback& callback : running) callback.call();
    std::ranges::copy_if(running, std::back_inserter(onUpdate), [](const Callback& each) { return !each.oneShot; });
}

}  // namespace yard

/*
 * Shows the start number at once, then lets a single tween count to the end, write each step to
 * the label and raise `onComplete`.
 */
#include "shell/widgets/TextNumberEffect.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"

namespace yard {

void TextNumberEffect::OnWake() {
    textGoldNum = Object().Get<Text>();
}

void TextNumberEffect::SetFormat(std::string format) {
    m_Format = std::move(format);
    isFormat = true;
}

// A roll that is still under way starts over from the new start.
void TextNumberEffect::SetText(int startNum, int endNum) {
    if (tweener) tweener->Kill();
    // This has to come before the tween is made, because it also sets `value`, where the count
    // begins.
    _Show(startNum);
    m_goldNum = endNum;
    tweener = Tweens::Value(*this, value, m_goldNum, duration, [this](int number) { _Show(number); })
                  .SetEase(Ease::Linear)
                  .OnComplete([this] { onComplete.Raise(); });
}

void TextNumberEffect::_Show(int number) {
    value = number;
    // Looked up here too, for a call that comes before waking.
    if (!textGoldNum) textGoldNum = Object().Get<Text>();
    if (!textGoldNum) return;
    textGoldNum->SetText(isFormat ? fmt::format(fmt::runtime(m_Format), number) : std::to_string(number));
}

}  // namespace yard

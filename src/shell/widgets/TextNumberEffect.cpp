#include "shell/widgets/TextNumberEffect.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"

namespace yard {

void TextNumberEffect::SetText(int startNum, int endNum) {
    if (tweener) tweener->Kill();
    _Show(startNum);
    tweener = Tweens::Value(*this, startNum, endNum, duration, [this](int value) { _Show(value); })
                  .SetEase(Ease::Linear)
                  .OnComplete([this] { onComplete.Raise(); });
}

void TextNumberEffect::_Show(int value) {
    if (Text* textGoldNum = Object().Get<Text>()) textGoldNum->SetText(fmt::format(fmt::runtime(m_Format), value));
}

}  // namespace yard

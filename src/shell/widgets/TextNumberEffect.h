// Rolls the number on the label of its object from one value to another.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace yard {

class Text;
class Tween;

class TextNumberEffect : public Component {
public:
    /// With one placeholder, "{0}", for the number; kept for every later roll.
    void SetFormat(std::string format);
    void SetText(int startNum, int endNum);

    float duration = 0.6f;
    Signal<> onComplete;

private:
    void OnWake() override;
    void _Show(int number);

    Ref<Text> textGoldNum;
    int m_goldNum = 0;
    Ref<Tween> tweener;
    /// The number shown now.
    int value = 0;
    bool isFormat = false;
    std::string m_Format;
};

}  // namespace yard

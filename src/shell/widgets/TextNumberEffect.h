// Rolls the number on the label of its object from one value to another.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace yard {

class Tween;

class TextNumberEffect : public Component {
public:
    /// With one placeholder, "{0}", for the number.
    void SetFormat(std::string format) { m_Format = std::move(format); }
    void SetText(int startNum, int endNum);

    float duration = 0.6f;
    Signal<> onComplete;

private:
    void _Show(int value);

    std::string m_Format = "{0}";
    Ref<Tween> tweener;
};

}  // namespace yard

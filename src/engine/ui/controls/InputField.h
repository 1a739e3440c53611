// One line of text that the player types, after a click has given it the keyboard.
#pragma once

#include <string>

#include "engine/ui/controls/Control.h"

namespace yard {

class Graphic;
class Text;

class InputField : public Control {
public:
    /// `label` shows the text, left-aligned; `placeholder` is active while there is none.
    void SetParts(Text& label, Ref<SceneObject> placeholder = {});

    std::string GetText() const;
    /// Raises `onValueChanged` when that is a change.
    void SetText(std::string_view text);
    bool HasFocus() const { return m_hasFocus; }
    void Focus();

    void OnPointerDown(const PointerEvent&) override;

    Signal<const std::string&> onValueChanged;
    /// Enter was pressed; `onEndEdit` comes first.
    Signal<const std::string&> onSubmit;
    /// The keyboard was given up: by Enter, Escape or a press elsewhere.
    Signal<const std::string&> onEndEdit;

protected:
    void OnDisable() override;

private:
    void OnFrame() override;
    void _Edit();
    void _EndEdit();
    void _Show();
    float _Width(std::size_t from, std::size_t to) const;

    Ref<Text> m_label;
    Ref<SceneObject> m_placeholder;
    Ref<Graphic> m_caretMark;
    std::u32string m_text;
    std::size_t m_caret = 0;
    float m_focusTime = 0;
    bool m_hasFocus = false;
};

}  // namespace yard

/*
 * Applies each frame's typing and keys to a UTF-32 string, so that one step of the caret or one
 * erasure is a whole code point. While the field has focus, OnFrame either ends the edit or passes
 * the keys to _Edit. _Show rebuilds the label, the placeholder and the caret mark from the text
 * and the caret, so it has to follow every change to them.
 */
#include "engine/ui/controls/InputField.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/system/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"

namespace yard {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kBlinkSeconds = 1;

}  // namespace

void InputField::SetParts(Text& label, Ref<SceneObject> placeholder) {
    m_label = label.SetMarkup(false).SetWrap(false).SetAlignment(Anchor::kLeft);
    m_placeholder = placeholder;
    m_caretMark = label.Object().AddChild("Caret").Add<Image>();
    m_caretMark->SetColor(label.GetColor());
    // Anchored at the left like the text, so a width from _Width serves directly as the caret's
    // place.
    m_caretMark->GetRect().SetAnchor(Anchor::kLeft).SetSize({kCaretWidth, label.FontSize()});
    _Show();
}

std::string InputField::GetText() const {
    return EncodeUtf8(m_text);
}

void InputField::SetText(std::string_view text) {
    const std::u32string before = std::exchange(m_text, DecodeUtf8(text));
    // Must precede _Show: an old caret beyond the end of a shorter text would make substr throw.
    m_caret = m_text.size();
    _Show();
    if (m_text != before) onValueChanged.Raise(GetText());
}

void InputField::Focus() {
    m_hasFocus = true;
    m_focusTime = Time::RealNow();
    _Show();
}

void InputField::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) Focus();
}

void InputField::OnDisable() {
    Control::OnDisable();
    m_hasFocus = false;
    _Show();
}

void InputField::OnFrame() {
    if (!m_hasFocus) return;
    const bool isPressedElsewhere = Input::WasPressed() && ClickTargetAt(Input::PointerPosition()) != &Object();
    if (isPressedElsewhere || Input::WasKeyPressed(Key::Escape)) return _EndEdit();
    _Edit();
    if (!Input::WasKeyPressed(Key::Enter)) return;
    // Copied first, because a listener to onEndEdit may change the text.
    const std::string text = GetText();
    _EndEdit();
    onSubmit.Raise(text);
}

void InputField::_Edit() {
    const std::u32string before = m_text;
    for (const char32_t character : DecodeUtf8(Input::TypedText())) {
        // Control characters such as tab and line feed are dropped.
        if (character >= U' ') m_text.insert(m_caret++, 1, character);
    }
    if (Input::WasKeyPressed(Key::Backspace) && m_caret > 0) m_text.erase(--m_caret, 1);
    // Erasing at the very end is valid and removes nothing, while Backspace at 0 would wrap the
    // unsigned caret.
    if (Input::WasKeyPressed(Key::Delete)) m_text.erase(m_caret, 1);
    if (Input::WasKeyPressed(Key::Left) && m_caret > 0) --m_caret;
    if (Input::WasKeyPressed(Key::Right) && m_caret < m_text.size()) ++m_caret;
    if (Input::WasKeyPressed(Key::Home)) m_caret = 0;
    if (Input::WasKeyPressed(Key::End)) m_caret = m_text.size();
    _Show();
    if (m_text != before) onValueChanged.Raise(GetText());
}

void InputField::_EndEdit() {
    m_hasFocus = false;
    _Show();
    onEndEdit.Raise(GetText());
}

// A text too long for the field shows the stretch around the caret.
void InputField::_Show() {
    if (m_placeholder) m_placeholder->SetActive(m_text.empty());
    if (!m_label) return;
    const float room = m_label->GetRect().Size().x;
    // The stretch starts empty at the caret and grows left first, then right. With room for 5
    // equal characters out of 8, caret 6 shows 1 to 6 and caret 2 shows 0 to 5.
    std::size_t first = m_caret;
    std::size_t last = m_caret;
    while (first > 0 && _Width(first - 1, last) <= room) --first;
    while (last < m_text.size() && _Width(first, last + 1) <= room) ++last;
    m_label->SetText(EncodeUtf8(m_text.substr(first, last - first)));
    const bool isBlinkOn = std::fmod(Time::RealNow() - m_focusTime, kBlinkSeconds) < kBlinkSeconds / 2;
    m_caretMark->SetEnabled(m_hasFocus && isBlinkOn);
    // The position is that of the mark's middle, so half its width puts its left edge against the
    // text.
    m_caretMark->GetRect().SetAnchoredPosition({_Width(first, m_caret) + kCaretWidth / 2, 0});
}

float InputField::_Width(std::size_t from, std::size_t to) const {
    return LineWidth(std::u32string_view(m_text).substr(from, to - from), m_label->FontSize());
}

}  // namespace yard

/*
 * Builds the dialog with a NO and a YES button, and hands its component the title and content,
 * both created without text here, along with the buttons.
 */
#include "content/kit/Kit.h"
#include "content/shell/ShellContent.h"
#include "shell/windows/ConfirmUI.h"

namespace yard {

void BuildConfirmDialog(SceneObject& root) {
    auto& window = root.Add<ConfirmUI>(WindowType::Popup);
    SceneObject& card = kit::Dialog(root, {580, 400});
    window.m_txtTitle = kit::Title(card);
    window.m_txtContent = kit::Paragraph(card, "Content").SetFontSize(42);
    SceneObject& buttons = kit::Row(card, "Buttons", kit::Bottom(0, 104), 20);
    // Both places are empty because the row sets the buttons out.
    window.m_btnCancel = kit::Button(buttons, "Cancel", "NO", kit::Quiet, {});
    window.m_btnConfirm = kit::Button(buttons, "Confirm", "YES", kit::Primary, {});
}

}  // namespace yard

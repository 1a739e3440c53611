#include "content/kit/Kit.h"
#include "content/shell/ShellContent.h"
#include "shell/windows/SaveNoticeUI.h"

namespace yard {

void BuildSaveNotice(SceneObject& root) {
    auto& window = root.Add<SaveNoticeUI>(WindowType::Popup);
    SceneObject& card = kit::Dialog(root, {620, 730});
    kit::Title(card, "NOT SAVING");
    window.m_txtReason = kit::Paragraph(card, "Reason", {}, kit::Top(0, -170), {524, 130}, 36);
    // Four lines of a long path stay legible; the window leaves out the middle of a longer one.
    SceneObject& where = kit::Well(card, "Where", kit::Top(0, -320), {556, 146});
    window.m_txtFolder = kit::Paragraph(where, "Folder", {}, kit::Stretched({18, 12}), {}, 28)
                             .SetShrinkToFit(SaveNoticeUI::kSmallestFolderFont)
                             .SetMarkup(false);
    window.m_txtFolder->SetColor(kit::kSoftInk);
    window.m_txtOutlook = kit::Paragraph(card, "Outlook", {}, kit::Top(0, -478), {524, 130}, 32);
    window.m_btnOk = kit::Button(card, "Ok", "OK", kit::Primary, kit::Bottom(0, 104));
}

}  // namespace yard

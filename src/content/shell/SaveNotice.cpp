#include "content/kit/Kit.h"
#include "content/shell/ShellContent.h"
#include "shell/windows/SaveNoticeUI.h"

namespace yard {

void BuildSaveNotice(SceneObject& root) {
    auto& window = root.Add<SaveNoticeUI>(WindowType::Popup);
    SceneObject& card = kit::Dialog(root, {620, 640});
    kit::Title(card, "NOT SAVING");
    window.m_txtReason = kit::Paragraph(card, "Reason", {}, kit::Top(0, -170), {524, 130}, 36);
    SceneObject& where = kit::Well(card, "Where", kit::Top(0, -290), {540, 76});
    window.m_txtFolder = kit::Label(where, "Folder", "", {}, 28, kit::kSoftInk, 500);
    window.m_txtOutlook = kit::Paragraph(card, "Outlook", {}, {0, -90}, {524, 110}, 32);
    window.m_btnOk = kit::Button(card, "Ok", "OK", kit::Primary, kit::Bottom(0, 104));
}

}  // namespace yard

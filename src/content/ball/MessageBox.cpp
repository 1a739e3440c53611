/*
 * Builds a popup with a fixed title, a paragraph named "Content" that gets no text here, and an OK
 * button that closes the window.
 */
#include "content/ball/BallContent.h"
#include "content/kit/Kit.h"
#include "shell/windows/BaseWindow.h"

namespace yard {

void BuildMessageBox(SceneObject& root) {
    auto& window = root.Add<BaseWindow>(WindowType::Popup);
    SceneObject& card = kit::Dialog(root, {560, 400});
    kit::Title(card, "MESSAGE");
    kit::Paragraph(card, "Content");
    kit::Button(card, "Ok", "OK", kit::Primary, kit::Bottom(0, 104)).onClick.Connect(window, &BaseWindow::Close);
}

}  // namespace yard

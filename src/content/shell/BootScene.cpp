#include "content/kit/Kit.h"
#include "content/shell/ShellContent.h"
#include "core/scenepools/ObjectCachePool.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/AudioMgr.h"
#include "shell/app/GameMgr.h"
#include "shell/app/SaveNotice.h"
#include "shell/widgets/TipUIItem.h"
#include "shell/widgets/TipUIMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

constexpr int kTipLines = 3;

void BuildTips(SceneObject& root) {
    auto& tips = root.Add<TipUIMgr>();
    // Low, where it covers neither the dialogs nor the menus whose buttons raise it.
    tips.m_tipsRoot = kit::Node(root, "Showing", {0, -300});
    // Idle lines stay active, or the manager would not find them; a group hides them.
    tips.m_poolRoot = kit::Node(root, "Idle");
    tips.m_poolRoot->Add<CanvasGroup>().alpha = 0;
    for (int i = 0; i < kTipLines; ++i) {
        SceneObject& line = kit::Panel(*tips.m_poolRoot, "Tip", {}, {620, 92}, kit::kInk, 46);
        auto& item = line.Add<TipUIItem>();
        item.m_imgBg = line.Get<Image>();
        item.m_txtContent = kit::Label(line, "Text", "", {}, 34, kit::kCream, 570);
    }
}

}  // namespace

void BuildBootScene(SceneObject& root) {
    // The interface comes first: the application root opens a window in its first frame.
    SceneObject& ui = root.AddChild("UI");
    ui.Add<Canvas>();
    auto& windows = ui.Add<WindowMgr>();
    windows.uiCamera = Canvas::InterfaceCamera();
    windows.m_normalRoot = kit::Node(ui, "Normal");
    windows.m_popupRoot = kit::Node(ui, "Popup");
    windows.m_loadingRoot = kit::Node(ui, "Loading");
    windows.m_topRoot = kit::Node(ui, "Top");
    // On a wide screen the tips keep to the column of the game's screens, as wide as the windows there.
    BuildTips(kit::DesignColumn(kit::Node(ui, "Tips")));

    root.AddChild("Audio").Add<AudioMgr>();
    root.AddChild("ObjectCachePool").Add<ObjectCachePool>();
    root.AddChild("GameMgr").Add<GameMgr>();
    root.AddChild("SaveNotice").Add<SaveNotice>();
    root.KeepAcrossScenes();
}

}  // namespace yard

#include "shell/app/SaveNotice.h"

#include "engine/scene/Scenes.h"
#include "engine/system/Files.h"
#include "shell/windows/SaveNoticeUI.h"
#include "shell/windows/WindowMgr.h"

namespace yard {

// A change of scene closes every window, so the notice waits for the scene; closed unread, it comes again.
void SaveNotice::OnFrame() {
    if (m_window || m_told == Told::GivingUp) return;
    const std::optional<Files::SaveTrouble> trouble = Files::CurrentSaveTrouble();
    if (!trouble || (m_told == Told::WhileTrying && trouble->isRetried)) return;
    WindowMgr& windows = WindowMgr::instance();
    if (Scenes::IsLoading() || windows.Find(WindowAssetName::LoadingUI)) return;

    m_window = windows.OpenUI<SaveNoticeUI>(WindowAssetName::SaveNoticeUI, Args(*trouble));
    if (!m_window) return;
    m_window->onRead = [self = Ref<SaveNotice>(this), told = trouble->isRetried ? Told::WhileTrying : Told::GivingUp] {
        if (self) self->m_told = told;
    };
}

}  // namespace yard

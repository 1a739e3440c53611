// Opens and closes the windows: a stack of screens and dialogs, and a list of overlays above it.
#pragma once

#include <vector>

#include "core/access/SingletonMono.h"
#include "shell/windows/BaseWindow.h"
#include "shell/windows/NotchFit.h"

namespace yard {

/// When a scene is unloaded its windows go with it; only the loading window and the console stay.
class WindowMgr : public SingletonMono<WindowMgr> {
public:
    /// Always a new instance; null when the window has no template.
    BaseWindow* OpenUI(WindowAssetName name, const Args& param = {});

    template <class T>
    T* OpenUI(WindowAssetName name, const Args& param = {}) {
        return dynamic_cast<T*>(OpenUI(name, param));
    }

    void CloseStackUI();
    /// The oldest overlay of that name; a warning when there is none.
    void CloseUI(WindowAssetName assetName);
    /// Wherever it is; nothing when it is closed already.
    void Close(BaseWindow& window);
    /// Every open window of that name, stacked or not; silent when there is none.
    void CloseAllNamed(WindowAssetName name);

    WindowAssetName GetStackTopWindow() const;
    /// The topmost open window of that name, or null.
    BaseWindow* Find(WindowAssetName name) const;
    /// The stack from the bottom, then the overlays.
    std::vector<BaseWindow*> OpenWindows() const;

    /// Moves `rt` down below the display's notch, if there is one.
    void FitNotch(UIRect& rt);
    Camera& UICamera() const { return *uiCamera; }

    Wired<SceneObject> m_normalRoot;
    Wired<SceneObject> m_popupRoot;
    Wired<SceneObject> m_loadingRoot;
    Wired<SceneObject> m_topRoot;
    Wired<Camera> uiCamera;

private:
    void OnWake() override;
    void OnFirstFrame() override { m_notchFit.Init(); }
    // A window that owes the player something pays it on leaving.
    void OnAppQuit() override { _CloseSceneWindows(); }

    /// Puts a window built from its template on the root of its layer, stretched over it.
    void InitWindow(BaseWindow& window) const;
    BaseWindow& OpenStackWindow(BaseWindow& window, WindowAssetName name, const Args& param);
    BaseWindow& OpenTopWindow(BaseWindow& window, WindowAssetName name, const Args& param);
    void _CloseStackWindow(std::size_t index);
    void _CloseSceneWindows();

    std::vector<Ref<BaseWindow>> m_stackWindows;
    std::vector<Ref<BaseWindow>> m_topWindows;
    NotchFit m_notchFit;
};

}  // namespace yard

/*
 * Builds a window from its template, moves it to the root of its layer and runs its Init, OnEnter,
 * OnPause, OnResume and OnExit in a fixed order. Normal and Popup windows form a stack, where
 * opening pauses the window below and closing the top one resumes it; the other types go on a
 * plain list that neither pauses nor resumes. Both lists hold Refs that turn null when their
 * object is destroyed, so they are tested before use. Handlers may open or close windows
 * themselves, so the lists are changed before OnEnter and OnExit run.
 */
#include "shell/windows/WindowMgr.h"

#include <algorithm>

#include "core/helpers/EnumName.h"
#include "core/io/CLog.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIRect.h"
#include "shell/windows/WindowAssetMgr.h"

namespace yard {
namespace {

bool IsStacked(const BaseWindow& window) {
    return window.windowType() == WindowType::Normal || window.windowType() == WindowType::Popup;
}

// A null Ref counts as no screen, so the callers can pass the missing neighbour of a window at
// either end of the stack.
bool IsScreen(const Ref<BaseWindow>& window) {
    return window && window->windowType() == WindowType::Normal;
}

void Enter(BaseWindow& window, WindowAssetName name, const Args& param) {
    window.Init(name, param);
    window.OnEnter();
}

}  // namespace

void WindowMgr::OnWake() {
    Scenes::Unloading().Connect(*this, &WindowMgr::_CloseSceneWindows);
}

BaseWindow* WindowMgr::OpenUI(WindowAssetName name, const Args& param) {
    const TemplatePtr asset = WindowAssetMgr::instance().GetWindowAsset(name);
    if (!asset) return nullptr;

    // A template shows its type only once built: built on a layer, so that it sees the screen's size, then moved to
    // its own before it wakes. The window below is therefore paused after the new one was built, before it enters.
    BaseWindow* window = nullptr;
    SceneObject& root = SceneObject::Assemble(asset->name, m_normalRoot.Get(), [&](SceneObject& made) {
        made.Add<UIRect>().Stretch();
        asset->Build(made);
        if ((window = made.Get<BaseWindow>())) InitWindow(*window);
    });
    // The template was built but has no BaseWindow on its root object, so what was made under
    // m_normalRoot is taken away again.
    if (!window) {
        Log::Warning("{}prefab is null", EnumName(name));
        root.Destroy();
        return nullptr;
    }
    return &(IsStacked(*window) ? OpenStackWindow(*window, name, param) : OpenTopWindow(*window, name, param));
}

void WindowMgr::InitWindow(BaseWindow& window) const {
    // Indexed by the number of the window's type, so the order here must match the order of the
    // values in WindowType.
    const Ref<SceneObject> roots[] = {m_normalRoot, m_popupRoot, m_loadingRoot, m_topRoot};
    SceneObject& object = window.Object();
    object.SetParent(&*roots[static_cast<int>(window.windowType())], Keep::Local);
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(1);
    object.SetLocalRotation(kNoRotation);
    object.Get<UIRect>()->Stretch();
}

BaseWindow& WindowMgr::OpenStackWindow(BaseWindow& window, WindowAssetName name, const Args& param) {
    const Ref<BaseWindow> previous = m_stackWindows.empty() ? nullptr : m_stackWindows.back();
    if (previous) previous->OnPause();
    m_stackWindows.push_back(window);
    Enter(window, name, param);
    // OnEnter may have closed the new window already. The screen below has then been shown again,
    // and hiding it now would leave the player without one.
    const bool isStillOpen = std::ranges::count(m_stackWindows, Ref<BaseWindow>(window)) > 0;
    if (isStillOpen && IsScreen(previous) && IsScreen(window)) previous->Object().SetActive(false);
    return window;
}

BaseWindow& WindowMgr::OpenTopWindow(BaseWindow& window, WindowAssetName name, const Args& param) {
    m_topWindows.push_back(window);
    Enter(window, name, param);
    return window;
}

void WindowMgr::CloseStackUI() {
    if (!m_stackWindows.empty()) _CloseStackWindow(m_stackWindows.size() - 1);
}

// The index must lie within the stack. Closing B in A, B, C leaves A, C: A is shown if it is a
// screen and C is not, but it does not resume, because C is still on top.
void WindowMgr::_CloseStackWindow(std::size_t index) {
    const Ref<BaseWindow> closing = m_stackWindows[index];
    const Ref<BaseWindow> below = index > 0 ? m_stackWindows[index - 1] : nullptr;
    const Ref<BaseWindow> above = index + 1 < m_stackWindows.size() ? m_stackWindows[index + 1] : nullptr;
    // Taken out before OnExit, so that a handler that looks at the stack no longer finds the
    // closing window there.
    m_stackWindows.erase(m_stackWindows.begin() + static_cast<std::ptrdiff_t>(index));
    if (closing) closing->OnExit();
    if (IsScreen(below) && !IsScreen(above)) below->Object().SetActive(true);
    // The back is looked up again because OnExit may have opened another window, and then the one
    // below must stay paused.
    if (below && !m_stackWindows.empty() && m_stackWindows.back() == below) below->OnResume();
}

// Searches the overlays only, so a stacked window of that name ends in the warning too.
void WindowMgr::CloseUI(WindowAssetName assetName) {
    const auto isNamed = [=](const Ref<BaseWindow>& window) { return window && window->windowName() == assetName; };
    const auto found = std::ranges::find_if(m_topWindows, isNamed);
    if (found == m_topWindows.end()) return CLog::LogWarning("fail to close ui {0}", EnumName(assetName));
    Close(**found);
}

void WindowMgr::Close(BaseWindow& window) {
    if (const auto stacked = std::ranges::find(m_stackWindows, Ref<BaseWindow>(window));
        stacked != m_stackWindows.end()) {
        _CloseStackWindow(stacked - m_stackWindows.begin());
    } else if (std::erase(m_topWindows, Ref<BaseWindow>(window)) > 0) {
        window.OnExit();
    }
}

// Find is asked again after each Close, since OnExit may change the lists and pointers gathered
// earlier could be out of date.
void WindowMgr::CloseAllNamed(WindowAssetName name) {
    while (BaseWindow* window = Find(name)) Close(*window);
}

// No window resumes on the way down: a resumed one would carry on with a game that is being left.
void WindowMgr::_CloseSceneWindows() {
    const auto belongsToScene = [](const BaseWindow* window) {
        return window->windowName() != WindowAssetName::LoadingUI && window->windowName() != WindowAssetName::Console;
    };
    // The open windows are gathered afresh on each pass, because an OnExit may open or close
    // others.
    while (true) {
        const std::vector<BaseWindow*> windows = OpenWindows();
        const auto topmost = std::find_if(windows.rbegin(), windows.rend(), belongsToScene);
        if (topmost == windows.rend()) return m_stackWindows.clear();
        BaseWindow& window = **topmost;
        std::erase(IsStacked(window) ? m_stackWindows : m_topWindows, Ref<BaseWindow>(window));
        Guarded([&] { window.OnExit(); });
        window.Object().DestroyNow();
    }
}

// A destroyed window at the back gives None, even when live windows lie below it.
WindowAssetName WindowMgr::GetStackTopWindow() const {
    return m_stackWindows.empty() || !m_stackWindows.back() ? WindowAssetName::None
                                                            : m_stackWindows.back()->windowName();
}

BaseWindow* WindowMgr::Find(WindowAssetName name) const {
    const std::vector<BaseWindow*> windows = OpenWindows();
    const auto found =
        std::find_if(windows.rbegin(), windows.rend(), [=](auto* window) { return window->windowName() == name; });
    return found == windows.rend() ? nullptr : *found;
}

// Find and _CloseSceneWindows read this list backwards to reach the topmost window first, so they
// depend on its order.
std::vector<BaseWindow*> WindowMgr::OpenWindows() const {
    std::vector<BaseWindow*> windows;
    for (const auto* group : {&m_stackWindows, &m_topWindows}) {
        for (const Ref<BaseWindow>& window : *group) {
            if (window) windows.push_back(window.Get());
        }
    }
    return windows;
}

void WindowMgr::FitNotch(UIRect& rt) {
    if (const int height = m_notchFit.GetNotchPixelHeight(); height > 0) NotchFit::Fit(rt, UICamera(), height);
}

}  // namespace yard

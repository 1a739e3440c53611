// What every screen and dialog is: the component on the root of a window's template.
#pragma once

#include "core/events/Args.h"
#include "engine/scene/SceneObject.h"
#include "shell/windows/WindowAssetName.h"

namespace yard {

/// The layer of a window, lowest first. `Normal` and `Popup` windows stack; the others are closed by name.
enum class WindowType { Normal = 0, Popup = 1, Loading = 2, Top = 3 };

class IBaseWindow {
public:
    virtual void Init(WindowAssetName name, const Args& param) = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    /// Another window was stacked on this one.
    virtual void OnPause() = 0;
    /// This window is on top of the stack again.
    virtual void OnResume() = 0;

protected:
    ~IBaseWindow() = default;
};

class BaseWindow : public Component, public IBaseWindow {
public:
    explicit BaseWindow(WindowType type) : m_windowType(type) {}

    WindowAssetName windowName() const { return m_windowName; }
    WindowType windowType() const { return m_windowType; }

    void Init(WindowAssetName name, const Args&) override { m_windowName = name; }
    void OnEnter() override { Object().SetActive(true); }
    void OnExit() override { Object().Destroy(); }
    void OnPause() override {}
    void OnResume() override {}

    /// Closes this window, whatever has been opened over it meanwhile. Closing twice is harmless.
    void Close();

private:
    WindowAssetName m_windowName = WindowAssetName::None;
    WindowType m_windowType;
};

}  // namespace yard

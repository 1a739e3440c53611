// Asks the device how deep its display's notch is, and moves header bars out from under it.
#pragma once

#include <memory>
#include <optional>

namespace yard {

class Camera;
class NativeObject;
class UIRect;

/// A failure of the native library is a logged error, and the height then reads 0.
class AndoridNotchFit {
public:
    void InitNotchSetting();
    int GetNotchPixelHeight();
    void Dispose() { _notchLib.reset(); }

private:
    NativeObject& _Library();

    int _notchPixelHeight = -1;
    std::shared_ptr<NativeObject> _notchLib;
};

class NotchFit {
public:
    void Init();
    int GetNotchPixelHeight() { return _andoridNotchFit ? _andoridNotchFit->GetNotchPixelHeight() : 0; }
    static void Fit(UIRect& rt, const Camera& uiCam, int pixelHeight);
    void Dispose();

private:
    std::optional<AndoridNotchFit> _andoridNotchFit;
};

}  // namespace yard

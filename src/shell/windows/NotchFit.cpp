/*
 * Gets the notch height from a native library and lowers interface rects by it.
 */
#include "shell/windows/NotchFit.h"

#include "core/io/CLog.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Native.h"
#include "engine/ui/UIRect.h"

namespace yard {

NativeObject& AndoridNotchFit::_Library() {
    // Made on first use, and made anew if a call follows `Dispose`.
    if (!_notchLib) _notchLib = Native::Make("com.lumacraft.notchlib.NotchLibMain");
    return *_notchLib;
}

void AndoridNotchFit::InitNotchSetting() try {
    _Library().Call("API_InitNotchSetting");
} catch (const std::exception& error) {
    CLog::LogError(error.what());
}

int AndoridNotchFit::GetNotchPixelHeight() try {
    // Below zero means not yet known. A failed call leaves it so, and the next one asks again.
    if (_notchPixelHeight < 0) _notchPixelHeight = _Library().Call<int>("API_GetNotchHeight");
    return _notchPixelHeight;
} catch (const std::exception& error) {
    CLog::LogError(error.what());
    return 0;
}

void NotchFit::Init() {
    if (!_andoridNotchFit) _andoridNotchFit.emplace();
    _andoridNotchFit->InitNotchSetting();
}

void NotchFit::Fit(UIRect& rt, const Camera& uiCam, int pixelHeight) {
    SceneObject& object = rt.Object();
    // The shift is in screen pixels, so the position goes to the screen, down, and back into the
    // parent's coordinates: 1800 with a notch of 80 becomes 1720. Each call lowers the rect again.
    const Vec2 lowered = Vec2(uiCam.WorldToScreen(object.Position())) - Vec2(0, pixelHeight);
    const UIRect* parent = object.Parent() ? object.Parent()->Get<UIRect>() : nullptr;
    Vec3 position = object.LocalPosition();
    // Only the height is taken over; x and z stay.
    position.y = (parent ? *parent : rt).ScreenToLocal(lowered).y;
    object.SetLocalPosition(position);
}

void NotchFit::Dispose() {
    if (_andoridNotchFit) _andoridNotchFit->Dispose();
}

}  // namespace yard

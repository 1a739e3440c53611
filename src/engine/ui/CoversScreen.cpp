#include "engine/ui/CoversScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/system/Screen.h"

namespace yard {
namespace {

/// Less than this, in screen pixels, is the rounding of a parent that reaches the edge.
constexpr float kLeastGap = 0.5f;
/// Offsets this close, in the object's units, need no change: it keeps a refit from telling itself again.
constexpr float kSettled = 0.01f;

float Gap(float pixels) {
    return pixels < kLeastGap ? 0 : pixels;
}

bool IsNear(Vec2 a, Vec2 b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) < kSettled;
}

}  // namespace

void CoversScreen::OnParentChanged(Keep keep) {
    Widget::OnParentChanged(keep);
    _Fit();
}

void CoversScreen::_Fit() {
    const UIRect* parent = Object().Parent() ? Object().Parent()->Get<UIRect>() : nullptr;
    if (!parent || parent->Size().x <= 0 || parent->Size().y <= 0) return;
    const Rect room = parent->ScreenBounds();
    const Vec2 pixelsPerUnit = room.Size() / parent->Size();
    if (pixelsPerUnit.x <= 0 || pixelsPerUnit.y <= 0) return;
    const Rect screen = Screen::Area();
    const Vec2 min = -Vec2(Gap(room.min.x - screen.min.x), Gap(room.min.y - screen.min.y)) / pixelsPerUnit;
    const Vec2 max = Vec2(Gap(screen.max.x - room.max.x), Gap(screen.max.y - room.max.y)) / pixelsPerUnit;
    UIRect& rect = GetRect();
    if (rect.AnchorMin() != Vec2(0) || rect.AnchorMax() != Vec2(1)) rect.SetAnchors(Vec2(0), Vec2(1));
    if (!IsNear(rect.OffsetMin(), min) || !IsNear(rect.OffsetMax(), max)) rect.SetOffsets(min, max);
}

}  // namespace yard

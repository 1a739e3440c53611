#include "shell/widgets/TipUIMgr.h"

#include <algorithm>

#include "engine/system/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Control.h"
#include "shell/widgets/TipUIItem.h"
#include "shell/windows/BaseWindow.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

constexpr float kLinePitch = 160;
/// Between a tip and what it keeps clear of, in the tips' units.
constexpr float kClearance = 8;

Rect Raised(const Rect& rect, float pixels) {
    return {rect.min + Vec2(0, pixels), rect.max + Vec2(0, pixels)};
}

}  // namespace

void TipUIMgr::OnFirstFrame() {
    for (TipUIItem* line : m_poolRoot->GetAllInChildren<TipUIItem>()) m_poolItems.push_back(line);
}

void TipUIMgr::SetTipText(std::string_view text) {
    _Show(text, 0);
}

void TipUIMgr::SetTipText(std::string_view text, float lowest) {
    _Show(text, _AnchoredAt(lowest));
}

void TipUIMgr::KeepClearBelow(BaseWindow& screen, float lowest) {
    m_clearingScreen = screen;
    m_lowest = lowest;
    _LayOut(Move::AtOnce, _KeptClear());
}

void TipUIMgr::_Show(std::string_view text, float lowestAnchoredY) {
    if (m_poolItems.empty()) return;
    TipUIItem& line = *m_poolItems.front();
    m_poolItems.pop_front();
    line.SetText(text, [this](TipUIItem& finished) { BackToPool(finished); });
    line.m_lowestY = lowestAnchoredY;
    line.Object().SetParent(m_tipsRoot.Get(), Keep::Local);
    line.Object().SetSiblingIndex(0);
    _LayOut(Move::AtOnce, _KeptClear());
}

// A window that opens, or grows, or brings in a button while lines show must not end up beneath them. A line only
// makes way for what it covers, so that what merely moves beside it does not shake it.
void TipUIMgr::OnLateFrame() {
    if (m_tipsRoot->ChildCount() == 0) return;
    const std::vector<Rect> keptClear = _KeptClear();
    if (_TopWindow() != m_laidOutUnder.Get() || _CoversAny(keptClear)) _LayOut(Move::Gliding, keptClear);
}

float TipUIMgr::_AnchoredAt(float lowest) const {
    const TipUIItem* line = m_poolItems.empty() ? nullptr : m_poolItems.front().Get();
    if (!line && m_tipsRoot->ChildCount() > 0) line = m_tipsRoot->Child(0).Get<TipUIItem>();
    if (!line) return 0;
    const float lowestEdge = m_tipsRoot->Get<UIRect>()->ScreenToLocal({0, lowest}).y;
    return std::max(0.0f, lowestEdge - line->Object().Get<UIRect>()->LocalRect().min.y);
}

// The newest line stands at the bottom, and each older one a pitch above the one below it. A line on its way out
// floats on by itself.
void TipUIMgr::_LayOut(Move move, const std::vector<Rect>& keptClear) {
    m_laidOutUnder = _TopWindow();
    const float screenLowest = m_clearingScreen ? _AnchoredAt(m_lowest) : 0;
    float height = 0;
    for (int i = 0; i < m_tipsRoot->ChildCount(); ++i) {
        TipUIItem& line = *m_tipsRoot->Child(i).Get<TipUIItem>();
        const float lowest = std::max(line.m_lowestY, screenLowest);
        height = i == 0 ? lowest : std::max(lowest, height + kLinePitch);
        if (line.IsLeaving()) continue;
        height = _ClearOf(*line.Object().Get<UIRect>(), height, keptClear);
        if (move == Move::AtOnce) {
            line.PlaceAt(height);
        } else if (height != line.PlacedAt()) {
            line.GlideTo(height);
        }
    }
}

BaseWindow* TipUIMgr::_TopWindow() {
    const std::vector<BaseWindow*> windows = WindowMgr::instance().OpenWindows();
    return windows.empty() ? nullptr : windows.back();
}

/// The buttons and texts of the window on top, which the player must still see and reach.
std::vector<Rect> TipUIMgr::_KeptClear() {
    std::vector<Rect> rects;
    const BaseWindow* window = _TopWindow();
    if (!window) return rects;
    const SceneObject& top = window->Object();
    // What covers the whole window, such as a shade that closes it, stands behind everything else.
    const Rect whole = Intersection(top.Get<UIRect>()->ScreenBounds(), Screen::Area());
    const auto keep = [&](const UIRect& rect) {
        const Rect bounds = Intersection(rect.ScreenBounds(), whole);
        if (!bounds.IsEmpty() && bounds != whole) rects.push_back(bounds);
    };
    for (const Control* control : top.GetAllInChildren<Control>()) {
        if (control->IsRunning() && control->IsInteractable()) keep(control->GetRect());
    }
    for (const Text* text : top.GetAllInChildren<Text>()) {
        if (text->IsRunning() && !text->PlainText().empty()) keep(text->GetRect());
    }
    return rects;
}

/// The lowest anchored height from `height` up at which `line` covers none of `keptClear`; `height` itself when the
/// line would have to leave the screen for it.
float TipUIMgr::_ClearOf(UIRect& line, float height, const std::vector<Rect>& keptClear) const {
    const float pixelsPerUnit = _PixelsPerUnit();
    if (pixelsPerUnit <= 0) return height;
    const Rect placed = line.ScreenBounds();
    const float placedHeight = line.AnchoredPosition().y;
    float clear = height;
    for (bool moved = true; moved;) {
        moved = false;
        const Rect at = Raised(placed, (clear - placedHeight) * pixelsPerUnit);
        for (const Rect& kept : keptClear) {
            if (Intersection(at, kept).IsEmpty()) continue;
            clear += (kept.max.y - at.min.y) / pixelsPerUnit + kClearance;
            moved = true;
            break;
        }
    }
    const float top = placed.max.y + (clear - placedHeight) * pixelsPerUnit;
    return top <= Screen::Area().max.y ? clear : height;
}

/// Whether a line that shows covers any of `keptClear` where it stands, or where it is gliding to.
bool TipUIMgr::_CoversAny(const std::vector<Rect>& keptClear) const {
    const float pixelsPerUnit = _PixelsPerUnit();
    for (int i = 0; i < m_tipsRoot->ChildCount(); ++i) {
        const TipUIItem& line = *m_tipsRoot->Child(i).Get<TipUIItem>();
        if (line.IsLeaving()) continue;
        const UIRect& rect = *line.Object().Get<UIRect>();
        const Rect placed = Raised(rect.ScreenBounds(), (line.PlacedAt() - rect.AnchoredPosition().y) * pixelsPerUnit);
        for (const Rect& kept : keptClear) {
            if (!Intersection(placed, kept).IsEmpty()) return true;
        }
    }
    return false;
}

float TipUIMgr::_PixelsPerUnit() const {
    const UIRect& root = *m_tipsRoot->Get<UIRect>();
    return root.LocalToScreen({0, 1}).y - root.LocalToScreen({0, 0}).y;
}

void TipUIMgr::Withdraw(std::string_view text) {
    for (TipUIItem* line : m_tipsRoot->GetAllInChildren<TipUIItem>()) {
        if (line->text() == text) line->Leave();
    }
}

void TipUIMgr::BackToPool(TipUIItem& line) {
    line.Object().SetParent(m_poolRoot.Get(), Keep::Local);
    m_poolItems.push_back(line);
}

}  // namespace yard

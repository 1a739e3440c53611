#include "shell/widgets/TipUIMgr.h"

#include <algorithm>

#include "engine/ui/UIRect.h"
#include "shell/widgets/TipUIItem.h"
#include "shell/windows/BaseWindow.h"

namespace yard {
namespace {

constexpr float kLinePitch = 160;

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
    _LayOut();
}

void TipUIMgr::_Show(std::string_view text, float lowestAnchoredY) {
    if (m_poolItems.empty()) return;
    TipUIItem& line = *m_poolItems.front();
    m_poolItems.pop_front();
    line.SetText(text, [this](TipUIItem& finished) { BackToPool(finished); });
    line.m_lowestY = lowestAnchoredY;
    line.Object().SetParent(m_tipsRoot.Get(), Keep::Local);
    line.Object().SetSiblingIndex(0);
    _LayOut();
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
void TipUIMgr::_LayOut() {
    const float screenLowest = m_clearingScreen ? _AnchoredAt(m_lowest) : 0;
    float height = 0;
    for (int i = 0; i < m_tipsRoot->ChildCount(); ++i) {
        const TipUIItem& shown = *m_tipsRoot->Child(i).Get<TipUIItem>();
        const float lowest = std::max(shown.m_lowestY, screenLowest);
        height = i == 0 ? lowest : std::max(lowest, height + kLinePitch);
        if (!shown.IsLeaving()) m_tipsRoot->Child(i).Get<UIRect>()->SetAnchoredPosition({0, height});
    }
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

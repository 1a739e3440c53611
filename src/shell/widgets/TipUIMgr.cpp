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
    if (m_poolItems.empty()) return;
    TipUIItem& line = *m_poolItems.front();
    m_poolItems.pop_front();
    line.SetText(text, [this](TipUIItem& finished) { BackToPool(finished); });
    line.Object().SetParent(m_tipsRoot.Get(), Keep::Local);
    line.Object().SetSiblingIndex(0);
    _LayOut();
}

void TipUIMgr::KeepClearBelow(BaseWindow& screen, float lowest) {
    m_clearingScreen = screen;
    m_lowest = lowest;
    _LayOut();
}

// The newest line stands at the bottom, and each older one a pitch above the one below it.
void TipUIMgr::_LayOut() {
    const std::optional<float> lowestEdge =
        m_clearingScreen ? std::optional(m_tipsRoot->Get<UIRect>()->ScreenToLocal({0, m_lowest}).y) : std::nullopt;
    float height = 0;
    for (int i = 0; i < m_tipsRoot->ChildCount(); ++i) {
        UIRect& line = *m_tipsRoot->Child(i).Get<UIRect>();
        const float lowest = lowestEdge ? std::max(0.0f, *lowestEdge - line.LocalRect().min.y) : 0;
        height = i == 0 ? lowest : std::max(lowest, height + kLinePitch);
        if (!m_tipsRoot->Child(i).Get<TipUIItem>()->IsLeaving()) line.SetAnchoredPosition({0, height});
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

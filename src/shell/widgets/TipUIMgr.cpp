#include "shell/widgets/TipUIMgr.h"

#include <algorithm>

#include "engine/ui/UIRect.h"
#include "shell/widgets/TipUIItem.h"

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
    if (m_poolItems.empty()) return;
    const UIRect& line = *m_poolItems.front()->Object().Get<UIRect>();
    const float lowestEdge = m_tipsRoot->Get<UIRect>()->ScreenToLocal({0, lowest}).y;
    _Show(text, std::max(0.0f, lowestEdge - line.LocalRect().min.y));
}

// The newest line stands at the bottom, and each older one a pitch above the one below it.
void TipUIMgr::_Show(std::string_view text, float lowestAnchoredY) {
    if (m_poolItems.empty()) return;
    TipUIItem& line = *m_poolItems.front();
    m_poolItems.pop_front();
    line.SetText(text, [this](TipUIItem& finished) { BackToPool(finished); });
    line.m_lowestY = lowestAnchoredY;
    line.Object().SetParent(m_tipsRoot.Get(), Keep::Local);
    line.Object().SetSiblingIndex(0);
    float height = 0;
    for (int i = 0; i < m_tipsRoot->ChildCount(); ++i) {
        const TipUIItem& shown = *m_tipsRoot->Child(i).Get<TipUIItem>();
        height = i == 0 ? shown.m_lowestY : std::max(shown.m_lowestY, height + kLinePitch);
        m_tipsRoot->Child(i).Get<UIRect>()->SetAnchoredPosition({0, height});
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

#include "shell/widgets/TipUIMgr.h"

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
    if (m_poolItems.empty()) return;
    TipUIItem& line = *m_poolItems.front();
    m_poolItems.pop_front();
    line.SetText(text, [this](TipUIItem& finished) { BackToPool(finished); });
    line.Object().SetParent(m_tipsRoot.Get(), Keep::Local);
    line.Object().SetSiblingIndex(0);
    for (int i = 0; i < m_tipsRoot->ChildCount(); ++i) {
        m_tipsRoot->Child(i).Get<UIRect>()->SetAnchoredPosition({0, kLinePitch * static_cast<float>(i)});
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

/*
 * Shows one badge for 1.5 seconds when a chain of two or more merges is announced, and hides all
 * three when the run stops.
 */
#include "games/hex/ui/HexComboShowUI.h"

#include "engine/scene/SceneObject.h"
#include "games/hex/HexGameEventMgr.h"
#include "games/hex/HexTimer.h"

namespace yard {
namespace {

constexpr float kShowSeconds = 1.5f;

}  // namespace

void HexComboShowUI::OnFirstFrame() {
    HexGameEventMgr::instance().AttachEvent(HexGameEventType::HexComboShow, {this, &HexComboShowUI::_Show});
    HexGameEventMgr::instance().AttachEvent(HexGameEventType::RunStopped, {this, &HexComboShowUI::_HideAll});
    _HideAll();
}

void HexComboShowUI::_Show(const Args& param) {
    const int merges = param.Get<int>(0);
    if (merges < 2) return;
    // Also ends the running delay. Without that, the delay of a badge shown at 0 s would hide one
    // shown at 1 s after only half a second.
    _HideAll();
    (merges == 2 ? Combo1 : merges == 3 ? Combo2 : Combo3)->SetActive(true);
    HexTimer::New(m_showing, kShowSeconds, [this] { _HideAll(); });
}

void HexComboShowUI::_HideAll() {
    m_showing.EndAll();
    for (SceneObject* badge : {&*Combo1, &*Combo2, &*Combo3}) badge->SetActive(false);
}

}  // namespace yard

/*
 * Keeps the bar with level, experience and gold in step with the player's data. OnWake connects
 * the buttons; the first OnShow registers the event listeners and adds the bar to a shared list,
 * and later ones only redraw. Release undoes that registration, and Shown returns the most
 * recently added bar that still exists.
 */
#include "building/ui/BuildingTopUI.h"

#include "building/economy/GlobalOperater.h"
#include "building/economy/PlayerLvManager.h"
#include "building/save/BuildingGuideManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/Util.h"
#include "engine/system/Service.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "platform/BISDKMgr.h"
#include "shell/app/LaunchOptions.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

// Kept in order of first showing, so the last entry is the newest bar.
struct ShownBars {
    std::vector<Ref<BuildingTopUI>> bars;
};

// Adding and removing both walk this one list, so an event added here is also removed by Release.
std::array<std::pair<GlobalEvents, EventHandler>, 3> Listeners(BuildingTopUI& bar) {
    return {{
        {GlobalEvents::e_GoldIncrease, {&bar, &BuildingTopUI::UpdateGoldText}},
        {GlobalEvents::e_OnPlayerExpChanged, {&bar, &BuildingTopUI::UpdateExp}},
        {GlobalEvents::e_OnPlayerLvChanged, {&bar, &BuildingTopUI::UpdateLvText}},
    }};
}

}  // namespace

void BuildingTopUI::OnWake() {
    // A developer's tool: offered only to a game started with --console.
    bindsConsole = Service<LaunchOptions>().hasConsole;
    btnSetting->onClick.Connect(*this, [] { WindowMgr::instance().OpenUI(WindowAssetName::SettingUI); });
    btnLevelUp->onClick.Connect(*this, &BuildingTopUI::OnBtnLevelup);
    btnCmd->onClick.Connect(*this, &BuildingTopUI::OnBtnCmd);
}

void BuildingTopUI::OnShow() {
    // OnShow can run again before Release. Without this check the handlers would be registered
    // twice and the bar listed twice.
    if (!inited) {
        for (const auto& [event, handler] : Listeners(*this)) {
            GlobalEventDispatcher::instance().addEventListener(event, handler);
        }
    }
    if (!inited) Service<ShownBars>().bars.push_back(this);
    inited = true;
    UpdateLevelupState();
    UpdateLvText();
    UpdateGoldText();
    UpdateExp();
}

void BuildingTopUI::Release() {
    // Makes a second Release, or one before any OnShow, do nothing.
    if (!inited) return;
    for (const auto& [event, handler] : Listeners(*this)) {
        GlobalEventDispatcher::instance().removeEventListener(event, handler);
    }
    inited = false;
    std::erase(Service<ShownBars>().bars, Ref<BuildingTopUI>(this));
}

Ref<BuildingTopUI> BuildingTopUI::Shown() {
    // Taken by reference, so that dropping the dead entries shortens the shared list and not a
    // copy.
    auto& bars = Service<ShownBars>().bars;
    std::erase_if(bars, [](const Ref<BuildingTopUI>& bar) { return !bar; });
    return bars.empty() ? nullptr : bars.back();
}

// The level text and the level-up button replace each other: exactly one of them is switched on.
void BuildingTopUI::UpdateLevelupState() {
    const bool canLevelUp = PlayerLvManager::instance().CanLevelUp();
    lvTextRoot->SetActive(!canLevelUp);
    btnLevelUp->Object().SetActive(canLevelUp);
}

void BuildingTopUI::UpdateLvText() {
    textLevel->SetText(fmt::format("lvl {0}", PlayerLvManager::instance().curPlayerLv()));
}

void BuildingTopUI::UpdateGoldText() {
    textGold->SetText(Util::ConverteInt2LargeNumString(GlobalOperater::coin()));
}

void BuildingTopUI::UpdateExp() {
    imgExpFill->SetFillAmount(PlayerLvManager::instance().GetExpPercent());
    // Experience can make a level-up possible, so the button is checked again with each change.
    UpdateLevelupState();
}

void BuildingTopUI::OnBtnLevelup() {
    PlayerLvManager& player = PlayerLvManager::instance();
    // A tap is ignored until the screen_speedup guide step is finished, even when the player has
    // enough experience and the button is visible.
    if (!player.CanLevelUp() ||
        !BuildingGuideManager::instance().HasGuideFinished(BuildingGuideDefine::screen_speedup)) {
        return;
    }
    BISDKMgr::instance().TraceEvent(BIEventType::BuildViewLevelup, {"TapLevelUpUI", player.curPlayerLv()});
    WindowMgr::instance().OpenUI(WindowAssetName::BuildingPlayerLvUpPanel);
}

void BuildingTopUI::OnBtnCmd() {
    // The button is connected in every run, so the launch option is tested here, at the tap.
    if (bindsConsole) WindowMgr::instance().OpenUI(WindowAssetName::Console);
}

}  // namespace yard

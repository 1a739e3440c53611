/*
 * Offers one of three short buffs and turns the player's answer into events. Init settles an
 * index, which from then on selects the row of kOffers, the visible item and the buff type. A
 * refusal raises e_ShortBuffRet with false and closes the window. A claim plays a reward video,
 * and only an earned one raises e_ShortBuffRet with true, followed by the event for the chosen
 * buff.
 */
#include "building/ui/BuildingShortBuffPanel.h"

#include "building/buffs/GBuffBase.h"
#include "building/data/BuildingDefine.h"
#include "building/economy/GlobalOperater.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/tables/Configs.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"

namespace yard {
namespace {

struct Offer {
    const char* RVName;
    BIEventType BIEvt;
    const char* BIBUFFType;
};

// By `BuildingShortBuffType`.
constexpr std::array<Offer, 3> kOffers{{
    {IronSourceSDKMgr::RewardVideo_BuildingSuperman, BIEventType::BuildViewSuperman, "Superman"},
    {IronSourceSDKMgr::RewardVideo_BuildingGoldenbrick, BIEventType::BuildViewGoldenBrick, "GoldenBrick"},
    {IronSourceSDKMgr::RewardVideo_BuildingDoubleSpeed, BIEventType::BuildViewDoubleSpeed, "DoubleSpeed"},
}};

// The argument types are deduced from the call and passed on unconverted, so a changed type at a
// call changes what the listeners of that event receive.
template <class... T>
void Raise(GlobalEvents event, T... values) {
    GlobalEventDispatcher::instance().dispatchEvent(event, values...);
}

}  // namespace

void BuildingShortBuffPanel::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    // An offer of no known kind is shown as the first.
    showIdx = std::clamp(param.GetOr(0, 0), 0, static_cast<int>(kOffers.size()) - 1);
    btnClaim->onClick.Connect(*this, &BuildingShortBuffPanel::OnBtnClaim);
    btnNoThanks->onClick.Connect(*this, &BuildingShortBuffPanel::OnBtnNoThanks);
}

void BuildingShortBuffPanel::OnEnter() {
    BaseWindow::OnEnter();
    BISDKMgr::instance().TraceEvent(BIEventType::BuildViewBUFF, {std::string(kOffers[showIdx].BIBUFFType)});
    // With showIdx 1, only the second item's root and title are on. The title is switched
    // separately because it is held apart from the root.
    for (int i = 0; i < std::ssize(items); ++i) {
        items[i].root->SetActive(i == showIdx);
        items[i].title->Object().SetActive(i == showIdx);
    }
}

void BuildingShortBuffPanel::OnBtnNoThanks() {
    BISDKMgr::instance().TraceEvent(kOffers[showIdx].BIEvt, {std::string("NoThanks")});
    Raise(GlobalEvents::e_ShortBuffRet, static_cast<BuildingShortBuffType>(showIdx), false);
    Close();
}

void BuildingShortBuffPanel::OnBtnClaim() {
    // Both buttons go off before the video starts, so a second tap can neither ask for another
    // video nor refuse the offer meanwhile. _OnVideo turns them on again.
    _SetButtonsInteractable(false);
    BISDKMgr::instance().TraceEvent(kOffers[showIdx].BIEvt, {std::string("Video")});
    IronSourceSDKMgr::instance().ShowRewardVideo(kOffers[showIdx].RVName, *this,
                                                 [this](bool isEarned) { _OnVideo(isEarned); });
}

void BuildingShortBuffPanel::_OnVideo(bool isEarned) {
    if (isEarned) {
        const auto type = static_cast<BuildingShortBuffType>(showIdx);
        // The accepted answer is raised before the event for the buff itself; keep this order, as
        // listeners may rely on it.
        Raise(GlobalEvents::e_ShortBuffRet, type, true);
        switch (type) {
            case BuildingShortBuffType::superman: Raise(GlobalEvents::e_CallSuperMan); break;
            case BuildingShortBuffType::goldenBrike:
                Raise(GlobalEvents::e_AddBuildingGlobalBuff, BUILDING_GLOBAL_BUFF_TYPE::e_goldBrike);
                break;
            case BuildingShortBuffType::speedUp:
                // If the table has no such row, no worker buff is raised, but the window still
                // closes below.
                if (const NpcbuffConfig* row =
                        NpcbuffConfigManager::instance().GetConfig(BuildingDefine::workerSpeedBuffID)) {
                    Raise(GlobalEvents::e_AddBuffToWorker, row->id);
                }
                break;
            default: break;
        }
    }
    // Runs whether or not the reward was earned, so the buttons are not left disabled.
    _SetButtonsInteractable(true);
    Close();
}

void BuildingShortBuffPanel::_SetButtonsInteractable(bool interactable) {
    btnClaim->SetInteractable(interactable);
    btnNoThanks->SetInteractable(interactable);
}

}  // namespace yard

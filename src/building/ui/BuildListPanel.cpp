/*
 * Fills the scroll area with one card for each configured world while the window is open. OnEnter
 * makes the cards and listens for a chosen building, and OnExit undoes both. A tap on an entry
 * reaches the panel as the e_ChangeBuildingScene event, which closes the list and changes the
 * scene.
 */
#include "building/ui/BuildListPanel.h"

#include "building/BuildingManager.h"
#include "building/ui/BuildListPanelHelper.h"
#include "building/ui/BuildingTopUI.h"
#include "building/ui/ScrollWorldItem.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/ui/UIResourcesManager.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/tables/Configs.h"
#include "platform/BISDKMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {

void BuildListPanel::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    btnClose->onClick.Connect(*this, &BuildListPanel::OnBtnClose);
}

void BuildListPanel::OnFirstFrame() {
    WindowMgr::instance().FitNotch(*top);
    WindowMgr::instance().FitNotch(*sv);
}

void BuildListPanel::OnEnter() {
    BaseWindow::OnEnter();
    BISDKMgr::instance().TraceEvent(BIEventType::BuildViewBuildList);
    // OnExit has to remove the same event and handler pair, or the event would still be delivered
    // to a closed panel.
    GlobalEventDispatcher::instance().addEventListener(GlobalEvents::e_ChangeBuildingScene,
                                                       {this, &BuildListPanel::OnChangeBuildingScene});
    topUI->OnShow();
    const BuildingManager& buildings = BuildingManager::instance();
    for (const int id : buildings.m_worldIDs) {
        const BuildingworldConfig* row = BuildingworldConfigManager::instance().GetConfig(id);
        SceneObject* go =
            row ? UIResourcesManager::instance().LoadUIElem(BuildListPanelHelper::worldItemPrefab) : nullptr;
        ScrollWorldItem* card = go ? go->Get<ScrollWorldItem>() : nullptr;
        // A world without a config row, or whose prefab yields no card, is left out and the rest
        // of the list still appears.
        if (!card) continue;
        // Placed first, so that the card's grid arranges the entries as they come.
        go->SetParent(&SVContent->Object());
        go->SetLocalPosition(Vec3(0));
        go->SetLocalScale(1);
        card->Init(*row, !buildings.CheckWorldUnLock(id));
        m_worldItemList.push_back(card);
        // The world being built opens unfolded. This follows Init, which gives the card its row.
        if (id == buildings.currentWorldID()) card->DoDropDown();
    }
}

void BuildListPanel::OnChangeBuildingScene(const ComplexParamBase* param) {
    const int id = param->As<int>().p1;
    // A refused id leaves the list open.
    if (!BuildingManager::instance().CanChangeBuildingSceneTo(id)) return;
    Close();
    BuildingManager::instance().ChangeBuindingSceneTo(id);
}

void BuildListPanel::OnExit() {
    GlobalEventDispatcher::instance().removeEventListener(GlobalEvents::e_ChangeBuildingScene,
                                                          {this, &BuildListPanel::OnChangeBuildingScene});
    topUI->Release();
    for (const Ref<ScrollWorldItem>& card : m_worldItemList) {
        // The references can be null by now, in which case there is nothing to hand back.
        if (!card) continue;
        card->Object().SetParent(nullptr);
        // The card is released before its object is recycled, while the object is still the
        // panel's to use.
        card->Release();
        UIResourcesManager::instance().RecycleElem(&card->Object());
    }
    m_worldItemList.clear();
    BaseWindow::OnExit();
}

}  // namespace yard

/*
 * Lays a mask over the building main window with a hole at one control, and passes a tap there on
 * to the window. ActiveGuide borrows the mask's material, records the step in BuildingGuideManager
 * and shows that step's node; a tap then runs OnClickGuide and Hide, which gives the material
 * back. As the manager holds the step, one handler serves all the buttons.
 */
#include "building/ui/Guide4BuildingMainUI.h"

#include "building/save/BuildingGuideManager.h"
#include "building/ui/BuildingMainUIPanel.h"
#include "core/access/InstanceGetter.h"
#include "core/resources/MaterialManager.h"
#include "engine/render/Material.h"
#include "engine/system/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Button.h"
#include "shell/windows/WindowMgr.h"

namespace yard {

void Guide4BuildingMainUI::OnWake() {
    using enum BuildingGuideDefine;
    // The map points at this component's own nodes; a step has to be listed here for its node to
    // be shown and its hole placed.
    guideToComp = {{static_cast<int>(worker_cnt_lvUp), &workerCntLvUp},
                   {static_cast<int>(screen_speedup), &tapSpeedUp},
                   {static_cast<int>(playerlvUp), &playerLvUp},
                   {static_cast<int>(play_start), &playStart}};
    for (const auto& [step, node] : guideToComp) {
        node->btn->onClick.Connect(*this, &Guide4BuildingMainUI::OnClickBtnHighLight);
        node->root->Object().SetActive(false);
    }
}

void Guide4BuildingMainUI::ActiveGuide(BuildingGuideDefine step) {
    Object().SetActive(true);
    if (!_mat) {
        if (const auto materials = InstanceGetter<MaterialManager>::instance()) {
            _mat = materials->GetMaterial(MaterialDefine::UIGuide);
        }
    }
    bg->SetMaterial(_mat);
    BuildingGuideManager::instance().currentActiveGuide = step;
    for (const auto& [value, node] : guideToComp) {
        const bool isShown = value == static_cast<int>(step);
        node->root->Object().SetActive(isShown);
        if (isShown) _PlaceHole(*node->btnRt);
    }
}

// In screen fractions, which the mask's material takes as (left, bottom, right, top).
void Guide4BuildingMainUI::_PlaceHole(const UIRect& r) {
    rtHighLight = const_cast<UIRect*>(&r);
    if (!_mat) return;
    // On a 1000 by 2000 screen, bounds from (100, 200) to (300, 400) give (0.1, 0.1, 0.3, 0.2).
    const Rect hole = r.ScreenBounds();
    const Vec2 screen = Screen::Size();
    _mat->SetVector("_UvRect", {hole.min / screen, hole.max / screen});
}

void Guide4BuildingMainUI::Hide() {
    BuildingGuideManager& guide = BuildingGuideManager::instance();
    // The level-up step outlives the overlay: PlayerLvUpPanel::OnBtnClose looks for it to trace
    // the claim, and clears it then.
    if (guide.currentActiveGuide != BuildingGuideDefine::playerlvUp)
        guide.currentActiveGuide = BuildingGuideDefine::none;
    rtHighLight = nullptr;
    if (_mat) {
        _mat->SetVector("_UvRect", Vec4(0));
        if (const auto materials = InstanceGetter<MaterialManager>::instance()) materials->RecycleMaterial(_mat);
        _mat.reset();
    }
    bg->SetMaterial(nullptr);
    Object().SetActive(false);
}

void Guide4BuildingMainUI::OnClickBtnHighLight() {
    // Has to come before Hide(), which resets the step read here to none for all but the level-up.
    if (buildingMainUI) buildingMainUI->OnClickGuide(BuildingGuideManager::instance().currentActiveGuide);
    Hide();
}

void Guide4BuildingMainUI::FitNotch() {
    WindowMgr::instance().FitNotch(*playerLvUp.root);
}

}  // namespace yard

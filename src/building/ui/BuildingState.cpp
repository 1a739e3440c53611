/*
 * Shows how far the current building has been built, as a filled icon, a percentage and a
 * background, and marks when an upgrade is possible. The first frame sets the icon and its fill
 * material, then calls Refresh, which repeats every 5 seconds and can also be called directly.
 */
#include "building/ui/BuildingState.h"

#include "building/BuildingManager.h"
#include "building/save/BuildingGameData.h"
#include "core/resources/MaterialManager.h"
#include "core/ui/BallAtlasMgr.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/Configs.h"

namespace yard {
namespace {

constexpr float kRefreshSeconds = 5;

}  // namespace

void BuildingState::OnFirstFrame() {
    if (const BuildingConfig* row =
            BuildingConfigManager::instance().GetConfig(BuildingGameData::instance().curLvID())) {
        m_imgIcon->SetSprite(BallAtlasMgr::instance().GetSprite(row->icon, BallAtlasMgr::CommonBuildingAtlas));
    }
    // The clone keeps this icon's fill values out of the loaded material, which other images may
    // use. It must be in place before Refresh writes to it.
    if (const MaterialPtr fill = Resources::Load<Material>(MaterialDefine::UIGrayFill))
        m_imgIcon->SetMaterial(fill->Clone());
    Refresh();
    Repeat(kRefreshSeconds, kRefreshSeconds, [this] { Refresh(); });
}

void BuildingState::Refresh() {
    const float built =
        BuildingManager::instance().GetBuildingBuildHostingAmount(BuildingGameData::instance().curLvID());
    if (const MaterialPtr& fill = m_imgIcon->GetMaterial()) {
        if (const SpritePtr& sprite = m_imgIcon->GetSprite())
            fill->SetVector("_UvRect", {sprite->Uv().min, sprite->Uv().max});
        fill->SetFloat("_Amount", built);
    }
    // The cast cuts off the fraction: 0.999 gives 99, so 100 appears only once the building is
    // complete.
    const int percent = static_cast<int>(built * 100);
    m_txtProgress->SetText(percent == 100 ? fmt::format("<color=#c0720c>{0}%</color>", 100)
                                          : fmt::format("<color=#ffffff>{0}%</color>", percent));
    m_imgBg->SetSprite(BallAtlasMgr::instance().GetSprite(built < 1 ? "jianzao_anniu_blue" : "jianzao_anniu_yellow",
                                                          BallAtlasMgr::BallMainAtlas));
    const bool canUpgrade = GameDataMgr::instance().CanUpgradeBuildingParam();
    m_upgradeTip->SetActive(canUpgrade);
    // The animation runs for a finished building as well as for a possible upgrade, whereas the
    // mark above shows only the latter.
    m_animator->SetEnabled(percent == 100 || canUpgrade);
}

}  // namespace yard

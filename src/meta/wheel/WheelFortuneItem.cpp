/*
 * Fills one sector of the wheel from its slot's row and manages the atlas sprite that a prize
 * picture borrows. SetInfo asks WheelFortuneMgr what was placed in the slot, so the wheel must be
 * refreshed before it runs. PrizeIcon holds at most one sprite at a time and returns the old one
 * before it loads the next.
 */
#include "meta/wheel/WheelFortuneItem.h"

#include "core/helpers/Saturate.h"
#include "core/helpers/Util.h"
#include "core/ui/BallAtlasMgr.h"
#include "core/ui/UIResourcesManager.h"
#include "engine/system/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamedata/tables/Configs.h"
#include "meta/wheel/WheelFortuneMgr.h"

namespace yard {

void PrizeIcon::Show(Image& image, const std::string& spriteName) {
    Recycle();
    spriteItemIcon = UIResourcesManager::instance().LoadSprite(spriteName, Var::AtlasVar::wheelFortune);
    image.SetSprite(spriteItemIcon).SetNativeSize();
}

void PrizeIcon::Recycle() {
    // The field is emptied before the sprite goes back, so a second Recycle finds null and returns
    // nothing twice.
    if (const SpritePtr sprite = std::exchange(spriteItemIcon, nullptr)) {
        UIResourcesManager::instance().RecycleSprite(sprite, Var::AtlasVar::wheelFortune);
    }
}

void WheelFortuneItem::OnWake() {
    imageItemIcon = Util::Require<Image>(Object(), "Icon");
    textItemNum = Util::Require<Text>(Object(), "Num");
    gSelect = Util::Require(Object(), "Select");
}

void WheelFortuneItem::SetInfo(const WheelfortuneConfig* cfg) {
    if (!cfg) return Log::Info("WheelFortuneItem cfg is null!!!");
    const WheelFortuneMgr& wheel = WheelFortuneMgr::Instance();
    placeId = cfg->placeId;
    Object().SetActive(wheel.IsFilled(*cfg));
    // A filled slot has both a placed id and its row, which is what allows the unchecked
    // dereferences below.
    if (!wheel.IsFilled(*cfg)) return;

    const WheelfortuneitemConfig& item = *wheel.GetWheelfortuneitem(cfg);
    const int count = wheel.GetComItem(cfg, Saturate::ToInt(GetLvGoldNum()))->m_Num;
    m_icon.Show(*imageItemIcon, item.itemIcon);
    // A text in the row takes the place of the computed count.
    textItemNum->SetText(item.intr.empty() ? Util::ConverteInt2LargeNumString(count) : item.intr);
}

std::int64_t WheelFortuneItem::GetLvGoldNum() {
    return WheelFortuneMgr::GetLvGoldNum();
}

void WheelFortuneItem::SetSelectState(bool isSelected) {
    gSelect->SetActive(isSelected);
}

}  // namespace yard

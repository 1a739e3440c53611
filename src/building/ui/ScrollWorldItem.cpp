/*
 * Fills one world's card from its config, and opens and closes it. Init sets the lock, title and
 * icon, makes an entry for each building that has a config row and leaves the card closed; the two
 * arrow buttons start an animation that OnFrame carries on through UpdateHeight. Sprites and
 * entries come from UIResourcesManager and BuildListPanelHelper, and Release hands them back.
 * Release has to come before another Init, which would otherwise append its buildings to the old
 * ones.
 */
#include "building/ui/ScrollWorldItem.h"

#include "building/BuildingManager.h"
#include "core/helpers/Util.h"
#include "core/resources/MaterialManager.h"
#include "core/ui/UIResourcesManager.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/system/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/GridLayout.h"
#include "gamedata/tables/Configs.h"

namespace yard {
namespace {

constexpr int kColumns = 2;

/// A copy of its own, since each icon is filled to its own amount.
MaterialPtr GrayFillCopy() {
    const MaterialPtr loaded = Resources::Load<Material>(MaterialDefine::UIGrayFill);
    return loaded ? loaded->Clone() : nullptr;
}

}  // namespace

void ScrollWorldItem::OnWake() {
    // The view's size as laid out: UpdateHeight measures from this, not from the size it set last.
    oriViewDelta = view->SizeDelta();
    oriContentDelta = content->SizeDelta();
    btnDropDown->onClick.Connect(*this, &ScrollWorldItem::DoDropDown);
    btnPullUp->onClick.Connect(*this, &ScrollWorldItem::DoPullUp);
    lockIcon->onClick.Connect(*this, &ScrollWorldItem::OnClickLock);
}

void ScrollWorldItem::Init(const BuildingworldConfig& cfg, bool isLock) {
    UIResourcesManager& loader = UIResourcesManager::instance();
    const bool hasBuildings = !cfg.builds.empty();
    lockIcon->Object().SetActive(!hasBuildings);
    btnPullUp->Object().SetActive(false);
    btnDropDown->Object().SetActive(hasBuildings);
    int color = 0;
    // The title keeps colour 0 unless the world has buildings and is locked by neither its config
    // nor the caller.
    if (hasBuildings && !cfg.locked && !isLock) color = cfg.title_color;
    if (hasBuildings && (cfg.locked || isLock)) icon->SetMaterial(GrayFillCopy());
    std::string_view titleSprite;
    BuildListPanelHelper::GetWorldSpriteNameViaColorIdx(color, titleSprite);
    titleBar->SetSprite(loader.LoadSprite(titleSprite, BuildListPanelHelper::Atlas));
    const std::string_view worldIcon =
        hasBuildings && !cfg.icon.empty() ? std::string_view(cfg.icon) : BuildListPanelHelper::defaultWorldIcon;
    icon->SetSprite(loader.LoadSprite(worldIcon, BuildListPanelHelper::Atlas));
    text->SetText(cfg.title);
    for (const int id : cfg.builds) _AddBuilding(id);
    UpdateHeight(0);
}

void ScrollWorldItem::_AddBuilding(int id) {
    const BuildingConfig* row = BuildingConfigManager::instance().GetConfig(id);
    if (!row) return;
    const BuildingManager& buildings = BuildingManager::instance();
    UIResourcesManager& loader = UIResourcesManager::instance();
    SceneObject* go = loader.LoadUIElem(buildings.IsBuildingFinishOrUnderConstruction(id)
                                            ? BuildListPanelHelper::buildingItemActivePrefab
                                            : BuildListPanelHelper::buildingItemPrefab);
    if (!go) return;
    std::unique_ptr<BuildingItem> item = BuildListPanelHelper::AllocBuildingItem();
    item->go = go;
    item->rectTransform = go->Get<UIRect>();
    item->cfg = row;
    item->icon = Util::FindCompnent<Image>(*go, "bg/icon");
    item->btn = go->Get<Button>();
    if (item->icon) {
        const std::string_view name =
            row->icon.empty() ? BuildListPanelHelper::defaultBuildIcon : std::string_view(row->icon);
        item->icon->SetSprite(loader.LoadSprite(name, BuildListPanelHelper::IconAtlas));
        if (MaterialPtr fill = GrayFillCopy()) {
            // The fill needs the sprite's own rectangle in its texture, so the sprite has to be
            // set on the icon first.
            if (const SpritePtr& sprite = item->icon->GetSprite())
                fill->SetVector("_UvRect", {sprite->Uv().min, sprite->Uv().max});
            fill->SetFloat("_Amount", buildings.GetBuildingBuildAmount(*row));
            item->icon->SetMaterial(std::move(fill));
        }
    }
    if (Text* label = Util::FindCompnent<Text>(*go, "bg/title")) label->SetText(row->title);
    // The raw pointer stays good when the unique_ptr moves into itemList, as the entry itself does
    // not move; _RecycleItem disconnects the button before the entry is given up.
    if (item->btn) item->btn->onClick.Connect(*this, [entry = item.get()] { entry->OnClick(); });
    AddItem(std::move(item));
}

void ScrollWorldItem::AddItem(std::unique_ptr<BuildingItem> item) {
    item->go->SetParent(&grid->Object());
    item->go->SetLocalPosition(Vec3(0));
    item->go->SetLocalScale(1);
    itemList.push_back(std::move(item));
    _height = calcHeight();
}

float ScrollWorldItem::calcHeight() const {
    if (itemList.empty()) return 0;
    const int n = static_cast<int>(itemList.size());
    // This rounds up because there are two columns: 5 buildings give 1 + 2 = 3 rows, 4 give 0 + 2
    // = 2. With cells 100 high, a spacing of 10 and a minHeight of 20, 3 rows come to 300 + 20 +
    // 20 = 340.
    const int rows = n % kColumns + n / kColumns;
    const float e = itemList.front()->rectTransform ? itemList.front()->rectTransform->Size().y : 0;
    const float s = grid->spacing.y;
    return e * static_cast<float>(rows) + s * static_cast<float>(rows - 1) + minHeight;
}

void ScrollWorldItem::UpdateHeight(float h) {
    // The open part stops at maxHeight: with a limit of 850 and a title of 100, h = 1000 makes the
    // card 950 high. The view takes its laid-out size plus h, but no more than the limited height.
    const float preferred = std::min(h, static_cast<float>(maxHeight));
    layoutElem->SetSize({layoutElem->Size().x, title->Size().y + preferred});
    view->SetSizeDelta({oriViewDelta.x, std::min(oriViewDelta.y + h, preferred)});
}

void ScrollWorldItem::DoDropDown() {
    _StartAnim(kOpening);
    btnDropDown->Object().SetActive(false);
    btnPullUp->Object().SetActive(true);
}

void ScrollWorldItem::DoPullUp() {
    _StartAnim(kClosing);
    btnDropDown->Object().SetActive(true);
    btnPullUp->Object().SetActive(false);
}

void ScrollWorldItem::_StartAnim(AnimState state) {
    m_animState = state;
    timePass = 0;
    _height = calcHeight();
}

void ScrollWorldItem::OnFrame() {
    if (m_animState == kStill) return;
    timePass += Time::Delta();
    // Clamped to 1 so that the last step lands on the target; a duration of 0 gets there in one
    // frame. Opening to 600 over 5 seconds, the height is 300 after 2.5.
    const float t = animDuration > 0 ? std::min(timePass / animDuration, 1.0f) : 1.0f;
    const float from = m_animState == kOpening ? 0 : _height;
    const float to = m_animState == kOpening ? _height : 0;
    UpdateHeight(from + (to - from) * t);
    if (t >= 1) {
        m_animState = kStill;
        timePass = 0;
    }
}

void ScrollWorldItem::Release() {
    UIResourcesManager& loader = UIResourcesManager::instance();
    for (Image* image : {&*icon, &*titleBar}) {
        // The sprite goes back under the atlas name it was loaded with, and before
        // SetSprite(nullptr), after which the image no longer has it to give.
        if (image->GetSprite()) loader.RecycleSprite(image->GetSprite(), BuildListPanelHelper::Atlas);
        image->SetSprite(nullptr);
    }
    while (!itemList.empty()) {
        std::unique_ptr<BuildingItem> item = std::move(itemList.back());
        itemList.pop_back();
        _RecycleItem(std::move(item));
    }
    // The list is empty by now, so this is 0 and the card closes.
    _height = calcHeight();
    UpdateHeight(_height);
    icon->SetMaterial(nullptr);
    m_animState = kStill;
    timePass = 0;
}

void ScrollWorldItem::_RecycleItem(std::unique_ptr<BuildingItem> item) {
    UIResourcesManager& loader = UIResourcesManager::instance();
    if (item->icon) {
        if (item->icon->GetSprite()) loader.RecycleSprite(item->icon->GetSprite(), BuildListPanelHelper::IconAtlas);
        item->icon->SetSprite(nullptr);
    }
    if (item->btn) item->btn->onClick.DisconnectAll();
    if (item->go) {
        // Taken off the grid first, so that the element goes back without a parent.
        item->go->SetParent(nullptr);
        loader.RecycleElem(item->go);
    }
    BuildListPanelHelper::RecycleBuildingItem(std::move(item));
}

}  // namespace yard

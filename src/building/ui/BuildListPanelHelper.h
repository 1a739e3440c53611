// The building list's resource names, and the pool of its entries' records.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "core/pools/PoolObj.h"
#include "engine/scene/SceneObject.h"

namespace yard {

struct BuildingConfig;
class Button;
class Image;
class UIRect;

/// One building of a world card.
struct BuildingItem : INoKeyPoolObj {
    Ref<SceneObject> go;
    Ref<UIRect> rectTransform;
    const BuildingConfig* cfg = nullptr;
    Ref<Image> icon;
    Ref<Button> btn;

    /// Only a building that is finished or under construction can be chosen.
    void OnClick() const;
    void reset() override;
};

namespace BuildListPanelHelper {

inline constexpr std::string_view Atlas = "building/ui/atlas/buildinglist";
inline constexpr std::string_view IconAtlas = "building/ui/atlas/buildingIcon";
inline constexpr std::array<std::string_view, 4> worldTitleColors{"liebiao_gray_1", "liebiao_green_1",
                                                                  "liebiao_purple_1", "liebiao_orange_1"};
inline constexpr std::string_view defaultBuildIcon = "jianzao_di_icon";
inline constexpr std::string_view defaultWorldIcon = "liebiao3_icon";
inline constexpr std::string_view worldItemPrefab = "building/ui/prefab/worldItem";
inline constexpr std::string_view buildingItemPrefab = "building/ui/prefab/buildingItem";
inline constexpr std::string_view buildingItemActivePrefab = "building/ui/prefab/buildingItemActive";

/// Entry 0 for an index outside the table, and then false.
bool GetWorldSpriteNameViaColorIdx(int idx, std::string_view& title);
std::unique_ptr<BuildingItem> AllocBuildingItem();
void RecycleBuildingItem(std::unique_ptr<BuildingItem> item);

}  // namespace BuildListPanelHelper

}  // namespace yard

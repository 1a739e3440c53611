// One world of the building list: a card with a title bar that opens to a grid of its buildings.
#pragma once

#include <memory>
#include <vector>

#include "building/ui/BuildListPanelHelper.h"
#include "engine/scene/Component.h"

namespace yard {

struct BuildingworldConfig;
class Button;
class GridLayout;
class Image;
class Text;
class UIRect;

class ScrollWorldItem : public Component {
public:
    enum AnimState { kStill, kOpening, kClosing };

    void Init(const BuildingworldConfig& cfg, bool isLock);
    void Release();
    void AddItem(std::unique_ptr<BuildingItem> item);
    void DoDropDown();
    void DoPullUp();
    void OnClickLock() {}
    void UpdateHeight(float h);
    const std::vector<std::unique_ptr<BuildingItem>>& Items() const { return itemList; }
    int animState() const { return m_animState; }

    Wired<UIRect> title;
    Wired<UIRect> view;
    Wired<UIRect> content;
    Wired<GridLayout> grid;
    /// The card, as tall as its title and its open part.
    Wired<UIRect> layoutElem;
    /// Below the grid.
    float minHeight = 0;
    Wired<Button> btnDropDown;
    Wired<Button> btnPullUp;
    Wired<Button> lockIcon;
    Wired<Image> titleBar;
    Wired<Image> icon;
    Wired<Text> text;
    int maxHeight = 850;
    float animDuration = 5;

private:
    void OnWake() override;
    void OnFrame() override;
    float calcHeight() const;
    void _StartAnim(AnimState state);
    void _AddBuilding(int id);
    void _RecycleItem(std::unique_ptr<BuildingItem> item);

    std::vector<std::unique_ptr<BuildingItem>> itemList;
    float _height = 0;
    AnimState m_animState = kStill;
    float timePass = 0;
    Vec2 oriViewDelta{0};
    Vec2 oriContentDelta{0};
};

}  // namespace yard

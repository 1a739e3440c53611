// The building list: every world as a card, every building as an icon filled as far as it is built.
#pragma once

#include "shell/windows/BaseWindow.h"

namespace yard {

class BuildingTopUI;
class Button;
class ComplexParamBase;
class ScrollView;
class ScrollWorldItem;
class UIRect;

class BuildListPanel : public BaseWindow {
public:
    BuildListPanel() : BaseWindow(WindowType::Normal) {}

    void Init(WindowAssetName name, const Args& param) override;
    void OnEnter() override;
    void OnExit() override;
    void OnBtnClose() { Close(); }
    void OnChangeBuildingScene(const ComplexParamBase* param);
    const std::vector<Ref<ScrollWorldItem>>& worldItems() const { return m_worldItemList; }

    Wired<BuildingTopUI> topUI;
    Wired<UIRect> top;
    Wired<Button> btnClose;
    Wired<UIRect> sv;
    Wired<UIRect> SVContent;

private:
    void OnFirstFrame() override;

    std::vector<Ref<ScrollWorldItem>> m_worldItemList;
};

}  // namespace yard

// The building world's top bar: player level and experience, coins, the level-up button and the settings.
#pragma once

#include "engine/scene/Component.h"

namespace yard {

class BuildingMainUIPanel;
class Button;
class ComplexParamBase;
class Image;
class Text;

/// Shared by the main window and the building list, each with its own copy.
class BuildingTopUI : public Component {
public:
    /// Registers its listeners once, then redraws everything.
    void OnShow();
    void Release();
    void UpdateLevelupState();
    void UpdateLvText();
    void UpdateGoldText();
    void UpdateExp();
    void OnBtnLevelup();
    void OnBtnCmd();
    /// The bar shown last that is still on screen, where coins fly to; null when there is none.
    static Ref<BuildingTopUI> Shown();

    Wired<Button> btnSetting;
    Wired<Button> btnLevelUp;
    Wired<Button> btnCmd;
    Wired<Text> textGold;
    Wired<Text> textLevel;
    Wired<Image> imgExpFill;
    Wired<SceneObject> lvTextRoot;
    Wired<Image> goldIcon;
    /// Whether a tap on the coins opens the console.
    bool bindsConsole = false;
    Ref<BuildingMainUIPanel> buildingMainUI;

private:
    void OnWake() override;
    void OnDestroy() override { Release(); }

    bool inited = false;
};

}  // namespace yard

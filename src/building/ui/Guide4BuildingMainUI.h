// The guide's overlay on the building main window: the screen darkened but for one control, and a tap on it.
#pragma once

#include <map>
#include <memory>

#include "engine/scene/Component.h"

namespace yard {

class BuildingMainUIPanel;
class Button;
class Image;
class Material;
class UIRect;
enum class BuildingGuideDefine;

/// One step: its words and pointer under `root`, and the button that lies over the control it teaches.
struct GuideNode {
    Ref<UIRect> root;
    Ref<Button> btn;
    Ref<UIRect> btnRt;
};

class Guide4BuildingMainUI : public Component {
public:
    void ActiveGuide(BuildingGuideDefine step);
    void Hide();
    void OnClickBtnHighLight();
    void FitNotch();

    /// The dark layer over the whole screen.
    Wired<Image> bg;
    GuideNode tapSpeedUp;
    GuideNode playerLvUp;
    GuideNode workerCntLvUp;
    GuideNode playStart;
    Ref<BuildingMainUIPanel> buildingMainUI;

private:
    void OnWake() override;
    void _PlaceHole(const UIRect& r);

    std::map<int, GuideNode*> guideToComp;
    Ref<UIRect> rtHighLight;
    std::shared_ptr<Material> _mat;
};

}  // namespace yard

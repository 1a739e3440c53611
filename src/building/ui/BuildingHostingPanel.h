// Welcome back: what was built while the player was away, and its coins, tripled by a video.
#pragma once

#include "building/ui/BuildingCoinWindow.h"

namespace yard {

class Button;
class Image;
class Text;

class BuildingHostingPanel : public BuildingCoinWindow {
public:
    void Init(WindowAssetName name, const Args& param) override;
    void OnEnter() override;
    void OnExit() override;
    void OnBtnGet();
    void OnBtnClaim();

    Wired<Button> btnGet;
    Wired<Button> btnClaim;
    Wired<Image> imgProgress;
    Wired<Text> textProgress;
    Wired<SceneObject> progressRoot;
    Wired<SceneObject> finishRoot;
    Wired<Image> buildingIcon;
    Wired<Text> textGold;

private:
    void _Pay(int coins);

    int goldAdd = 0;
    bool isFinished = false;
};

}  // namespace yard

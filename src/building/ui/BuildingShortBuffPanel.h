// Offers one short buff for a video: the superman, golden bricks or faster workers.
#pragma once

#include <array>

#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;
class Text;

class BuildingShortBuffPanel : public BaseWindow {
public:
    struct BuffItem {
        Ref<SceneObject> root;
        Ref<Text> title;
    };

    BuildingShortBuffPanel() : BaseWindow(WindowType::Popup) {}

    void Init(WindowAssetName name, const Args& param) override;
    void OnEnter() override;
    void OnBtnClaim();
    void OnBtnNoThanks();

    Wired<Button> btnClaim;
    Wired<Button> btnNoThanks;
    /// By `BuildingShortBuffType`.
    std::array<BuffItem, 3> items;

private:
    void _OnVideo(bool isEarned);
    void _SetButtonsInteractable(bool interactable);

    int showIdx = 0;
};

}  // namespace yard

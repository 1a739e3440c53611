// Shows, at the first plane, that a tap launches it.
#pragma once

#include "games/hex/ui/SpotlightGuide.h"

namespace yard {

class HexGuideUI : public SpotlightGuide {
public:
    HexGuideUI() : SpotlightGuide(HexGameEventType::HexGuide_Plane) {}

    /// The offer of a launch for a video, past the first stage.
    Wired<SceneObject> StepTwoObj;
    Wired<Button> CloseBtn;
    Wired<Button> ClaimBtn;

private:
    void OnWake() override;
    void _OnPlaneTapped();
    void _AnswerOffer(bool isAccepted);
};

}  // namespace yard

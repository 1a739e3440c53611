// Turns the wheel, whose children are its sectors, so that the won one comes to rest under the pointer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class Animator;
class WheelFortuneItem;
struct WheelfortuneConfig;

class WheelFortuneItemCtrl : public Component {
public:
    void SetInfo();
    /// Nothing turns when no sector shows that slot.
    void StartTurn(const WheelfortuneConfig& cfg);
    void RestoreSelectState();
    bool IsTurning() const { return isTurning; }

    Ref<Animator> m_ArrowAnimator;
    std::string animState;
    Curve animationCurveTurn;
    float max_turnTime = 3;
    int min_turnRing = 5;
    int max_turnRing = 8;
    std::function<void()> onFinishTurn;

private:
    void OnWake() override;
    void OnFrame() override;
    Ref<WheelFortuneItem> _SectorAt(int placeId) const;

    std::vector<Ref<WheelFortuneItem>> list_wheelFortuneItems;
    Ref<WheelFortuneItem> wheelFortuneItemSelect;
    bool isTurning = false;
    // Degrees clockwise.
    float originAngle = 0;
    float turnAngleCount = 0;
    float turnAngle = 0;
    float turnTime = 0;
};

}  // namespace yard

// Base of the balls bought with an item: they fly from their button to the drop point before they can be used.
#pragma once

#include <vector>

#include "games/ball/balls/Ball.h"

namespace yard {

class ItemBall : public Ball {
public:
    void Init() override;
    void FlyAnim();
    virtual void FlyAnimFinish();

protected:
    /// Where its button is on the screen.
    enum class Side { Left, Right };

    explicit ItemBall(Side side) : m_side(side) {}

private:
    void OnFirstFrame() override { FlyAnim(); }

    Side m_side;
    /// The way in: from the button, swinging out towards the camera, to the drop point.
    std::vector<Vec3> m_listPath;
};

}  // namespace yard

// The ball that is never dropped: it reaches out to pairs of equal balls, merges them, and vanishes.
#pragma once

#include <array>
#include <vector>

#include "games/ball/balls/ItemBall.h"
#include "games/ball/data/BallGamDataMgr.h"

namespace yard {

class TrailRenderer;

class AutoMergeBall : public ItemBall {
public:
    AutoMergeBall() : ItemBall(Side::Right) {}

    void FlyAnimFinish() override;
    void UseAutoMerge();
    void SetTargetBalls(const BallGamDataMgr::Pairs& dicBalls);

private:
    /// Each two in a row are a pair.
    Routine _AutoMerge(std::vector<ChosenBall> balls);
    /// Answers whether both were still there to merge.
    static bool _Merge(const ChosenBall& first, const ChosenBall& second);
    static void _DrawLine(TrailRenderer& line, const Ball& to);

    std::vector<TrailRenderer*> m_lines;
};

}  // namespace yard

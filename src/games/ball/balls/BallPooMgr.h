// Keeps the objects of balls that have left the board, one queue for each model.
#pragma once

#include <deque>
#include <map>

#include "core/access/SingletonMono.h"

namespace yard {

class Ball;

class BallPooMgr : public SingletonMono<BallPooMgr> {
public:
    /// Null when none has rested long enough. The ball comes as it was left: inactive.
    Ball* GetBallFromPool(int modelId);
    /// Takes the plane and the markers off a deactivated ball, and keeps it; a special ball is destroyed instead.
    /// A ball that is here already is left alone.
    void AddToPool(Ball& ball);
    void Clear();

private:
    std::map<int, std::deque<Ref<Ball>>> m_dicBallPool;
};

}  // namespace yard

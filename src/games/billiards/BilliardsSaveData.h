// The billiards game's save file, as a record, and the balls on the table in it.
#pragma once

#include <vector>

namespace yard {

struct BallPosData {
    BallPosData() = default;
    BallPosData(int ballId, float px, float py, float pz) : id(ballId), x(px), y(py), z(pz) {}

    int id = 0;
    /// Local to the table's ball root.
    float x = 0;
    float y = 0;
    float z = 0;
};

struct BallPosDatas {
    std::vector<BallPosData> m_listBalls;
};

/// The keys and their order are those of the file.
struct BilliardsSaveData {
    int _curBarrier = 0;
    int _curLv = 0;
    float _curExp = 0;
    int _curScore = 0;
    int _maxScore = 0;
    /// 0: no run is under way.
    int _curShootCount = 0;
    int _lastPlayerlv = 0;
    int _bombCount = 0;
    int _allRoundCount = 0;
    // Written as 0 and never read.
    int isFirstShoot = 0;
    int curBarrierShootedCount = 0;
    int totalShootedCount = 0;
    BallPosDatas _ballPosDatas;
    /// The ball that waits on the launcher, a special one counted as held too; 0, as in older files: a new one is
    /// drawn.
    int _launchBallId = 0;
};

}  // namespace yard

// The spawn-weight table, grouped by difficulty.
#pragma once

#include <map>
#include <vector>

#include "core/access/Singleton.h"

namespace yard {

struct SpawnBallWeightData {
    int m_difficultyLevel = 0;
    int m_maxBallCount = 0;
    int m_minBallCount = 0;
    /// The first belongs to the smallest id of the difficulty's range.
    std::vector<int> m_listWeight;
};

class SpawnBallWeightDataMgr : public Singleton<SpawnBallWeightDataMgr> {
public:
    /// Throws an `Error` for a weight that is not a whole number.
    void Init();
    /// Null, with a warning, when no row covers a board of `ballCount` balls.
    const SpawnBallWeightData* GetSpawnBallWeightData(int difficultyLevel, int ballCount) const;

private:
    std::map<int, std::vector<SpawnBallWeightData>> m_dicSpawnBallWeightDatas;
};

}  // namespace yard

/*
 * Turns the rows of the spawn-weight table into lists grouped by difficulty, then finds the row
 * that fits a board of a given size. Init has to run before the lookups: until then the map is
 * empty and each lookup warns and returns null.
 */
#include "games/ball/data/SpawnBallWeightDataMgr.h"

#include "core/helpers/StringEx.h"
#include "engine/system/Error.h"
#include "engine/system/Log.h"
#include "gamedata/tables/Configs.h"

namespace yard {
namespace {

// Weights keep the order of the text, so "5,3,2" gives 5, 3, 2, while "5,x,2" throws at the second
// part.
std::vector<int> ParseWeights(const SpawnballweightConfig& row) {
    std::vector<int> weights;
    for (const std::string_view part : StringEx::Split(row.ball_weight, ',')) {
        const std::optional<int> weight = StringEx::ParseInt(part);
        if (!weight) {
            throw Error(fmt::format("{}, row {}: \"{}\" in ball_weight is not a whole number",
                                    SpawnballweightConfigManager::FILE_NAME(), row.id, part));
        }
        weights.push_back(*weight);
    }
    return weights;
}

}  // namespace

void SpawnBallWeightDataMgr::Init() {
    // Clearing first keeps a second call from doubling the rows, and ends the life of pointers
    // handed out earlier.
    m_dicSpawnBallWeightDatas.clear();
    for (const SpawnballweightConfig& row : SpawnballweightConfigManager::instance().Rows()) {
        m_dicSpawnBallWeightDatas[row.difficult_level].push_back(
            {row.difficult_level, row.max_ball_count, row.mix_ball_count, ParseWeights(row)});
    }
}

const SpawnBallWeightData* SpawnBallWeightDataMgr::GetSpawnBallWeightData(int difficultyLevel, int ballCount) const {
    const auto rows = m_dicSpawnBallWeightDatas.find(difficultyLevel);
    if (rows == m_dicSpawnBallWeightDatas.end()) {
        Log::Warning("not find SpawnBallWeightData with difficultyLevel {}", difficultyLevel);
        return nullptr;
    }
    for (const SpawnBallWeightData& row : rows->second) {
        // Both ends count, and the first fitting row in table order wins.
        if (row.m_minBallCount <= ballCount && ballCount <= row.m_maxBallCount) return &row;
    }
    Log::Warning("not find SpawnBallWeightData with difficultyLevel {}and ball count {}", difficultyLevel, ballCount);
    return nullptr;
}

}  // namespace yard

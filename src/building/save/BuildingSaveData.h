// What the building world keeps between runs, and the versions of its stored text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace yard {

/// Each version is named after what it added.
enum class BuildingGameVersion { BASE = 100, BUFF, GUIDE, MORECOINS, count };

namespace BuildingGameVerDefine {
inline constexpr BuildingGameVersion GameVer = BuildingGameVersion::MORECOINS;
inline constexpr int nVer = static_cast<int>(GameVer);
}  // namespace BuildingGameVerDefine

/// A few ids, in the order in which they were added.
class IdSet {
public:
    bool Contains(int id) const { return std::ranges::count(m_ids, id) > 0; }
    const std::vector<int>& Ids() const { return m_ids; }

    void Add(int id) {
        if (!Contains(id)) m_ids.push_back(id);
    }

private:
    std::vector<int> m_ids;
};

struct BuildingSaveData {
    void Reset() { *this = {}; }

    /// 0 until a stored record has been read.
    int ver = 0;
    /// The building under construction, and how many of its elements stand.
    int currentBuildingID = 0;
    int currentBuildingProgress = 0;
    int workerAttrLv = 1;
    int workerCntLv = 1;
    int goldEarningLv = 1;
    int playerLv = 1;
    int playerExp = 0;
    bool hasPlayedBuildingFlag = false;
    bool freeAdSupermanFlag = false;
    IdSet finishedBuildingIDs;
    IdSet visitedBuildingID;
    IdSet finishedGuide;
    /// The UTC time at which the multiple-gold buff had `multipleGoldSurive` seconds left; all three 0 without it.
    std::int64_t multipleGoldStartTick = 0;
    int multipleGoldStacks = 0;
    float multipleGoldSurive = 0;
    /// The UTC time of the last more-coins claim, and the claims made on its day.
    std::int64_t lastGetMoreCoinsTimeStamp = 0;
    int getMoreCoinsTime = 0;
};

}  // namespace yard

// Where the player stands on one of the three upgrade tracks; all three follow the same rules.
#pragma once

#include <array>

namespace yard {

/// `failed` means too few coins.
enum class CheckLevelUpState { success, failed, max };

struct UpgradeTrack {
    // At the record's levels. They throw when the table lacks that row.
    static UpgradeTrack WorkerAttr();
    static UpgradeTrack WorkerCount();
    static UpgradeTrack GoldEarning();
    static std::array<UpgradeTrack, 3> All() { return {WorkerAttr(), WorkerCount(), GoldEarning()}; }

    CheckLevelUpState Check() const;

    /// The price of the next level; the last row has one too, which the rewards go on counting.
    int gold = 0;
    bool isMax = false;
};

}  // namespace yard

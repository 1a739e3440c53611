// The highest level that a player of a merge game or of billiards can hold.
#pragma once

namespace yard::PlayerLevel {

/// Past the end of a level table each level needs the experience of its last row, so ten thousand levels take more
/// merges than anyone plays (two million in the ball game). A stored level above is damage.
inline constexpr int kHighest = 9999;

/// The level after `level`; the highest stays.
constexpr int After(int level) {
    return level < kHighest ? level + 1 : kHighest;
}

}  // namespace yard::PlayerLevel

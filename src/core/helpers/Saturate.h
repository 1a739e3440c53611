// 32-bit arithmetic that stops at the limits instead of wrapping: for coins, counts, scores and rewards.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace yard::Saturate {

inline constexpr int kMin = std::numeric_limits<int>::min();
inline constexpr int kMax = std::numeric_limits<int>::max();

constexpr int ToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, kMin, kMax));
}

/// Truncates toward zero; not-a-number gives 0.
template <std::floating_point T>
constexpr int ToInt(T value) {
    // The not-a-number test, written out: std::isnan is not constexpr before C++23.
    // NOLINTNEXTLINE(misc-redundant-expression)
    return value != value ? 0 : static_cast<int>(std::clamp<double>(value, kMin, kMax));
}

constexpr int Add(int a, int b) {
    return ToInt(std::int64_t{a} + b);
}

constexpr int Subtract(int a, int b) {
    return ToInt(std::int64_t{a} - b);
}

constexpr int Multiply(int a, int b) {
    return ToInt(std::int64_t{a} * b);
}

}  // namespace yard::Saturate

// A value that changes over a life or along a length.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/system/Math.h"

namespace yard {

/// Evenly spaced stops, joined by straight lines: `{1, 1, 0}` holds for the first half and then falls.
template <class T>
using Ramp = std::vector<T>;

/// `t` runs from 0 to 1. A ramp without stops is one (or white) throughout.
template <class T>
T Sample(const Ramp<T>& ramp, float t) {
    if (ramp.empty()) return T(1);
    const std::size_t last = ramp.size() - 1;
    const float place = Clamp01(t) * float(last);
    const std::size_t stop = std::min(static_cast<std::size_t>(place), last);
    return Lerp(ramp[stop], ramp[std::min(stop + 1, last)], place - float(stop));
}

}  // namespace yard

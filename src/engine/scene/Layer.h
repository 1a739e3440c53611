// Layers sort scene objects for cameras, ray casts and overlap queries.
#pragma once

#include <cstdint>
#include <string_view>

namespace yard {

using LayerMask = std::uint32_t;

namespace Layer {

inline constexpr int kDefault = 0;
inline constexpr int kUI = 1;
inline constexpr LayerMask kAll = ~LayerMask{0};

/// The layer of that name, which the first use reserves. There are 32.
int Named(std::string_view name);

constexpr LayerMask Mask(int layer) {
    return LayerMask{1} << layer;
}

inline LayerMask Mask(std::string_view name) {
    return Mask(Named(name));
}

}  // namespace Layer
}  // namespace yard

// Writes the model files that `BuildingData::Parse` reads. All in this header, since the baker links no game code.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <glm/gtc/packing.hpp>
#include <limits>
#include <stdexcept>

#include "building/data/BuildingData.h"

namespace yard {
namespace detail {

// Appends the number's bytes as they lie in memory, which is the file's little-endian order. The
// type decides the width, so callers holding a std::size_t must name the type that the reader
// expects.
template <class T>
void AppendNumber(std::string& file, T number) {
    static_assert(std::endian::native == std::endian::little);
    file.append(reinterpret_cast<const char*>(&number), sizeof number);
}

inline void AppendText(std::string& file, std::string_view text) {
    std::size_t length = text.size();
    // Writes the low seven bits first and marks each byte but the last with the high bit: 300
    // becomes 0xAC 0x02. Lengths up to 127 take one byte.
    for (; length > 0x7f; length >>= 7) file += static_cast<char>(length | 0x80);
    file += static_cast<char>(length);
    file += text;
}

inline void AppendElement(std::string& file, const BuildingElem& elem) {
    AppendNumber(file, elem.prefabIdx);
    for (int axis = 0; axis < 3; ++axis) AppendNumber(file, elem.position[axis]);
    // An unturned element takes 15 bytes instead of 21.
    const bool isTurned = elem.rotation != Vec3(0);
    AppendNumber<std::uint8_t>(file, isTurned);
    // Half floats are coarse for large angles: from 256 to 512 they step by 0.25, so 300.1 is read
    // back as 300.
    for (int axis = 0; isTurned && axis < 3; ++axis) AppendNumber(file, glm::packHalf1x16(elem.rotation[axis]));
}

}  // namespace detail

/// `templateNames` are relative to "building/model/building_res/"; `bounds` is as in `BuildingData`.
inline std::string WriteModelFile(const std::vector<std::string>& templateNames,
                                  const std::vector<BuildingElem>& elements, Vec4 bounds) {
    using namespace detail;
    // The parts must follow in the order in which BuildingData::Parse reads them.
    std::string file;
    AppendNumber<std::int32_t>(file, templateNames.size());
    for (const std::string& name : templateNames) AppendText(file, name);
    AppendNumber<std::int32_t>(file, elements.size());
    for (const BuildingElem& elem : elements) AppendElement(file, elem);

    // Must equal the number of entries that the loop below writes, so both compare with exactly 1.
    // Five elements, three of them at scale 1, give a count of 2.
    AppendNumber<std::int32_t>(file, elements.size() - std::ranges::count(elements, 1.0f, &BuildingElem::scale));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].scale == 1) continue;
        // Indices take 16 bits here, so an element past 65535 can be stored only at scale 1.
        if (i > std::numeric_limits<std::uint16_t>::max()) throw std::length_error("too late an element to scale");
        AppendNumber<std::uint16_t>(file, i);
        AppendNumber(file, elements[i].scale);
    }
    // "{}" prints the shortest digits that give the same float again.
    AppendText(file, fmt::format("{},{},{},{}", bounds.x, bounds.y, bounds.z, bounds.w));
    return file;
}

}  // namespace yard

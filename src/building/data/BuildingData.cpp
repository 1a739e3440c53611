/*
 * Reads a model file front to back: template names, elements, the scales that differ from 1, and
 * the bounds as text. Nothing in the file marks where a part begins, so the order must match
 * WriteModelFile exactly. Counts, indices and the elements' numbers are checked as they are read,
 * and a failed check throws, so no half-read model is returned.
 */
#include "building/data/BuildingData.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/gtc/packing.hpp>
#include <stdexcept>

#include "core/helpers/Util.h"
#include "core/io/BufferHelper.h"

namespace yard {
namespace {

// The fewest bytes that one entry of each list takes.
constexpr std::size_t kNameBytes = 1;
// 2 for the template, 12 for the position and 1 for the turned flag. The 6 bytes of a rotation are
// optional and so not counted.
constexpr std::size_t kElementBytes = 15;
// 2 for the element's index and 4 for the scale.
constexpr std::size_t kScaleBytes = 6;
// Five bytes of seven bits each; a sixth byte is refused.
constexpr int kMostLengthBits = 35;

void Expect(bool holds, std::string_view complaint) {
    if (!holds) throw std::runtime_error(std::string(complaint));
}

int ReadCount(BufferHelper& reader, std::size_t bytesEach) {
    const int count = reader.ReadInt32();
    // The sign is tested first, since a negative count would become huge in the unsigned product.
    // The size test keeps a broken count from causing a vast allocation: 100 elements need at
    // least 1500 unread bytes.
    Expect(count >= 0 && count * bytesEach <= reader.Unread().size(), "a count does not fit the file");
    return count;
}

/// Its length comes first, seven bits a byte.
std::string ReadText(BufferHelper& reader) {
    std::uint64_t length = 0;
    // The high bit says that another byte follows, and starting at 0x80 makes the loop read at
    // least one. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    for (int shift = 0, byte = 0x80; byte & 0x80; shift += 7) {
        Expect(shift < kMostLengthBits, "a text's length has no end");
        byte = reader.ReadByte();
        length |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
    }
    Expect(length <= reader.Unread().size(), "a text does not fit the file");
    std::string text(length, '\0');
    for (char& letter : text) letter = static_cast<char>(reader.ReadByte());
    return text;
}

float Finite(float number) {
    Expect(std::isfinite(number), "a number is not finite");
    return number;
}

BuildingElem ReadElement(BufferHelper& reader, std::size_t templateCount) {
    BuildingElem elem{.prefabIdx = reader.ReadUInt16()};
    Expect(elem.prefabIdx < templateCount, "an element names a template beyond the list");
    for (int axis = 0; axis < 3; ++axis) elem.position[axis] = Finite(reader.ReadFloat());
    // An element that is not turned ends here and keeps its zero rotation.
    if (!reader.ReadBool()) return elem;
    // Angles are stored as half floats, which can also hold infinity and NaN.
    for (int axis = 0; axis < 3; ++axis) elem.rotation[axis] = Finite(glm::unpackHalf1x16(reader.ReadUInt16()));
    return elem;
}

}  // namespace

BuildingData BuildingData::Parse(std::string_view file) {
    BufferHelper reader(BufferHelper::Bytes(file.begin(), file.end()));
    BuildingData data;
    for (int left = ReadCount(reader, kNameBytes); left > 0; --left) {
        data.prefabPaths.push_back(fmt::format("building/model/building_res/{0}", ReadText(reader)));
    }
    data.elemList.resize(ReadCount(reader, kElementBytes));
    for (BuildingElem& elem : data.elemList) elem = ReadElement(reader, data.prefabPaths.size());
    // Elements that are not listed keep their default scale of 1.
    for (int left = ReadCount(reader, kScaleBytes); left > 0; --left) {
        const std::size_t scaled = reader.ReadUInt16();
        Expect(scaled < data.elemList.size(), "a scale names an element beyond the list");
        data.elemList[scaled].scale = Finite(reader.ReadFloat());
    }
    data.bounds = Util::ParseVector4(ReadText(reader));
    return data;
}

}  // namespace yard

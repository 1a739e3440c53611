// The game's colours.
#pragma once

#include <string_view>

#include "engine/system/Math.h"

namespace yard::kit {

// Label and Paragraph write in this colour unless told otherwise, and Outlined uses it as its
// default outline.
inline constexpr Color kInk = Rgb(0x4a2a33);
inline constexpr Color kSoftInk = Rgb(0x8d6753);
inline constexpr Color kCream = Rgb(0xfff6df);
inline constexpr Color kSand = Rgb(0xf3ddb7);
inline constexpr Color kWood = Rgb(0xe09c52);
inline constexpr Color kCoral = Rgb(0xf9574a);
inline constexpr Color kTeal = Rgb(0x16b0ab);
inline constexpr Color kGold = Rgb(0xffcb2e);
inline constexpr Color kViolet = Rgb(0x9454f2);
inline constexpr Color kLeaf = Rgb(0x56c23f);
inline constexpr Color kDim = Rgb(0x1f1238, 0.68f);

struct SkyColors {
    Color top;
    Color bottom;
};

inline constexpr SkyColors kDaySky{Rgb(0x45b4f5), Rgb(0xd5f5f2)};
inline constexpr SkyColors kSunsetSky{Rgb(0xff8f7d), Rgb(0xffe7ad)};
inline constexpr SkyColors kNightSky{Rgb(0x2d2378), Rgb(0x9157cf)};

/// The colour of a button or a bar.
struct Tone {
    /// The end of its sprites' names.
    std::string_view name;
    // Used by ButtonLook, which passes textOutline on for both the outline and the lip of its
    // label. Bars and round buttons read only the name.
    Color text;
    Color textOutline;
};

// A new tone needs a sprite for each look it is used with: ButtonPrimary, RoundPrimary and
// BarPrimary are the names built from this one.
inline constexpr Tone Primary{"Primary", kWhite, Rgb(0x93242f)};
inline constexpr Tone Secondary{"Secondary", kWhite, Rgb(0x0b5a66)};
inline constexpr Tone Quiet{"Quiet", Rgb(0x74492f), Color(0)};
inline constexpr Tone Gold{"Gold", kWhite, Rgb(0x8f480e)};
inline constexpr Tone Violet{"Violet", kWhite, Rgb(0x47228f)};

}  // namespace yard::kit

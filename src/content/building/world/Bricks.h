// The bricks that buildings are made of. All in this header, since the baker shares it and links no game code.
#pragma once

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Math.h"

namespace yard {

inline constexpr float kBrickSize = 0.2f;

/// Unturned, a slope falls towards -z, a hip towards -z and -x, and a ridge runs along x.
enum class BrickShape { Cube, Window, Loose, Pole, Ball, Slope, Hip, Ridge, Peak };

inline constexpr std::array<std::string_view, 9> kBrickShapeNames{"cube",  "window", "loose", "pole", "ball",
                                                                  "slope", "hip",    "ridge", "peak"};

struct BrickColor {
    std::string_view name;
    std::uint32_t rgb;
};

inline constexpr auto kBrickColors = std::to_array<BrickColor>({
    {"white", 0xffffff}, {"cream", 0xffefc8}, {"sand", 0xf5cd8a},  {"stone", 0xc3c0d2},  {"slate", 0x7c7f9f},
    {"ink", 0x453a5a},   {"wood", 0xdb9551},  {"brown", 0x96562f}, {"clay", 0xf07a48},   {"red", 0xf2453d},
    {"pink", 0xff9dbd},  {"gold", 0xffcb2e},  {"lamp", 0xffe45c},  {"leaf", 0x62cc48},   {"pine", 0x25a065},
    {"teal", 0x22c7bd},  {"glass", 0x8fdcff}, {"blue", 0x3d8bf5},  {"violet", 0x9a62f2},
});

/// The first two alternate at random, which keeps a wall lively; the last is for bricks under an overhang.
inline constexpr std::array kBrickShades{kWhite, Rgb(0xf3f0f2), Rgb(0xd9d0de)};
inline constexpr int kShadowedBrick = 2;

struct Brick {
    BrickShape shape = BrickShape::Cube;
    int color = 0;
    int shade = 0;

    Color Tint() const { return Rgb(kBrickColors[color].rgb) * kBrickShades[shade]; }
    std::string TemplateName() const {
        return fmt::format("{}_{}_{}", kBrickShapeNames[int(shape)], kBrickColors[color].name, shade);
    }
};

/// Three or four corners, clockwise from outside, starting at the bottom left.
using BrickFace = std::vector<Vec3>;

/// The flat sides of a shape that fills the cube from -1 to 1; a ball is given as its cube.
inline std::vector<BrickFace> BrickFaces(BrickShape shape) {
    // Every shape is a rectangle below joined to a rectangle above, which may shrink to a line or a point.
    Rect foot{{-1, -1}, {1, 1}};
    Rect top = foot;
    float height = 1;
    switch (shape) {
        case BrickShape::Pole: foot = top = {Vec2(-0.35f), Vec2(0.35f)}; break;
        case BrickShape::Slope: top = {{-1, 1}, {1, 1}}; break;
        case BrickShape::Hip: top = {{1, 1}, {1, 1}}; break;
        case BrickShape::Ridge: top = {{-1, 0}, {1, 0}}, height = 0; break;
        case BrickShape::Peak: top = {}; break;
        default: break;
    }
    const auto corners = [](Rect rect, float y) {
        return BrickFace{{rect.min.x, y, rect.min.y},
                         {rect.min.x, y, rect.max.y},
                         {rect.max.x, y, rect.max.y},
                         {rect.max.x, y, rect.min.y}};
    };
    const BrickFace below = corners(foot, -1), above = corners(top, height);
    std::vector<BrickFace> faces{{below.rbegin(), below.rend()}};
    if (!top.IsEmpty()) faces.push_back(above);
    for (int right = 0; right < 4; ++right) {
        const int left = (right + 1) % 4;
        BrickFace& side = faces.emplace_back(BrickFace{below[left], above[left], above[right], below[right]});
        if (above[left] == above[right]) side.erase(side.begin() + 1);
    }
    return faces;
}

inline Vec3 FaceNormal(const BrickFace& face) {
    return glm::normalize(glm::cross(face[1] - face[0], face[2] - face[0]));
}

}  // namespace yard

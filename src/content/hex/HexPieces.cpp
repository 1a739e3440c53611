/*
 * Makes the hexagon game's pieces, both as 3D objects for the board and as flat pictures for the
 * UI. RegisterPieces registers the piece template and one material per level, whose texture
 * PaintFace paints pixel by pixel. The 3D pieces share one mesh, so the level shows in the
 * material alone. ColorOf supplies the colour for the painted faces and the pictures, which keeps
 * the two alike.
 */
#include "content/hex/HexContent.h"
#include "content/shared/MergeGameParts.h"
#include "core/helpers/Utility.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/text/PaintText.h"
#include "gamedata/tables/Configs.h"
#include "games/hex/ConstData.h"
#include "games/hex/board/ChessSpawner.h"

namespace yard::hex {
namespace {

constexpr float kPieceRadius = 1.42f;
constexpr IVec2 kFaceSize{168, 188};
/// Just short of half the way to the next cell, so that it never touches two.
constexpr float kProbeRadius = 1.19f;

Color Shaded(Color color, float share) {
    return Lerp(color, Rgb(0x2a1040), share);
}

/// 0 in the middle of a hexagon with a point at the top, 1 on its sides.
float HexDistance(Vec2 point) {
    // Folding the point into one quarter leaves two sides to measure, the upright and the slanted
    // one. The middle of a side, (1, 0), gives 1, and so does the top corner, (0, 1.155).
    const Vec2 p = glm::abs(point);
    return std::max(p.x, 0.5f * p.x + 0.866f * p.y);
}

TexturePtr PaintFace(int level) {
    const Color color = ColorOf(level);
    const Vec2 size = kFaceSize;
    auto face = std::make_shared<Texture>(kFaceSize);
    face->hasMipmaps = true;
    const std::span<Pixel> pixels = face->EditPixels();
    for (int y = 0; y < kFaceSize.y; ++y) {
        for (int x = 0; x < kFaceSize.x; ++x) {
            // Both axes are divided by half the width, so the hexagon keeps its shape: x runs from
            // -1 to 1 and y to about 1.12 either way.
            const Vec2 point = (Vec2(x, y) - size / 2.0f) / (size.x / 2);
            const float rim = glm::smoothstep(0.76f, 0.8f, HexDistance(point));
            const float gleam = glm::smoothstep(0.0f, 0.04f, point.y - 0.16f * point.x * point.x - 0.2f);
            // The share of white to mix in. At x = 0, y = 0.5 lies above the gleam's curve and
            // gets 0.05 + 0.035 + 0.1 = 0.185; a rim point at y = 1 gets 0.5.
            const float light = Lerp(0.05f + 0.07f * point.y + 0.1f * gleam, 0.3f + 0.2f * point.y, rim);
            pixels[y * kFaceSize.x + x] = ToPixel(Lerp(color, kWhite, light));
        }
    }
    const Color ink = Shaded(color, 0.58f);
    PaintText(*face, MergeNumberText(level), {{14, 30}, {size.x - 14, size.y - 26}}, 104, kWhite,
              {.outlineColor = ink, .outlineWidth = 6, .shadowColor = ink, .shadowOffset = {0, -4}});
    return face;
}

// The clips move "Render" and leave the body, the colliders and "Model" alone. "Appear" is the one
// state that names another to follow it. ChessComboAppear starts lifted, where ChessComboRise
// ends, and at scale 1.2, where ChessHighAni ends.
void AddPieceStates(Animator& animator) {
    constexpr Vec3 kRest{0};
    constexpr Vec3 kLifted{0, 0.2f, -1.4f};
    // The clip is filled after it is registered. That relies on the animator sharing it: the
    // returned reference would dangle if the state did not keep the clip.
    const auto add = [&](std::string state, float seconds, std::string next = {}) -> Clip& {
        auto clip = std::make_shared<Clip>(seconds);
        animator.AddState(std::move(state), clip, std::move(next));
        return *clip;
    };
    add("Appear", 0.3f, ConstData::ChessIdleAni).Scale("Render", {{0, Vec3(0.2f)}, {0.3f, Vec3(1), Ease::OutBack}});
    animator.AddState(ConstData::ChessIdleAni);
    add(ConstData::ChessLiftAni, 0.1f).Position("Render", {{0, kLifted}}).Scale("Render", {{0, Vec3(1.04f)}});
    add(ConstData::ChessFallAni, 0.36f)
        .Position("Render", {{0, kLifted * 0.5f}, {0.1f, kRest, Ease::InQuad}})
        .Scale("Render", {{0, Vec3(1)}, {0.14f, {1.1f, 0.88f, 1}}, {0.25f, {0.97f, 1.04f, 1}}, {0.36f, Vec3(1)}});
    add(ConstData::ChessHighAni, 0.7f)
        .Position("Render", {{0, kRest}, {0.35f, {0, 0, -12}, Ease::OutQuad}, {0.7f, {0, 0, -1.5f}, Ease::InQuad}})
        .Scale("Render", {{0, Vec3(1)}, {0.35f, Vec3(1.5f)}, {0.7f, Vec3(1.2f)}});
    add(ConstData::ChessComboRise, 0.7f)
        .Position("Render", {{0, kRest}, {0.2f, kLifted * 1.5f, Ease::OutBack}, {0.7f, kLifted}})
        .Euler("Render", {{0, kRest}, {0.2f, {0, 0, 9}}, {0.4f, {0, 0, -9}}, {0.7f, kRest}});
    add(ConstData::ChessComboAppear, 0.5f)
        .Position("Render", {{0, kLifted}, {0.2f, kLifted * 2.0f}, {0.4f, kRest, Ease::InQuad}})
        .Scale("Render", {{0, Vec3(1.2f)}, {0.2f, Vec3(1.4f)}, {0.4f, Vec3(0.94f)}, {0.5f, Vec3(1)}});
}

// The root's -y is the piece's top; the game turns "Model" so that the number is upright.
void BuildPiece(SceneObject& root) {
    // Movement along z stays free, so a piece can drop or be lifted, but a collision cannot push
    // it aside or tip it over.
    root.Add<Body3D>().frozen = Freeze::PositionX | Freeze::PositionY | Freeze::Rotation;
    root.Add<BoxCollider3D>(Vec3(2.55f, kPieceHeight, 2.25f)).center = {0, -kPieceHeight / 2, 0};
    root.Add<SphereCollider3D>(kProbeRadius).isTrigger = true;
    SceneObject& model = root.AddChild("Model");
    model.AddChild("Render").Add<MeshRenderer>(PieceMesh());
    AddPieceStates(model.Add<Animator>());
}

}  // namespace

Color ColorOf(int level) {
    return Utility::ParseHtmlColor(HexballConfigManager::instance().Require(level).ColorHex);
}

std::vector<Vec2> Hexagon(float radius) {
    return MeshBuilder::Rounded(MeshBuilder::RegularPolygon(6, radius, 90), radius * 0.17f, 3);
}

// The camera looks straight down, so the piece leans up the screen to show its thickness.
MeshPtr PieceMesh() {
    return Resources::Shared<Mesh>("2048Hex/Chesses/Mesh/Piece", [] {
        const Place standing{.at = {0, 0, -kPieceHeight / 2}};
        Geometry shape =
            MeshBuilder().Prism(Hexagon(kPieceRadius), kPieceHeight, 0.13f, standing).Build()->GetGeometry();
        for (Vertex& vertex : shape.vertices) {
            // The prism spans z 0 to -kPieceHeight, so this is 0 at the foot and 1 at the top. The
            // foot moves by -0.24 and the top by 0.44 - 0.24 = 0.2. Squaring it for the colour
            // keeps the lower half dark: halfway up is a quarter of the way to white.
            const float height = -vertex.position.z / kPieceHeight;
            vertex.position.y += 0.44f * height - 0.24f;
            vertex.color = Lerp(Rgb(0x9a8aa8), kWhite, height * height);
            // The back shows the number too when a merge flips the piece over, and must not show it mirrored.
            if (vertex.normal.z > 0) vertex.uv.x = 1 - vertex.uv.x;
        }
        return std::make_shared<Mesh>(shape);
    });
}

SceneObject& PiecePicture(SceneObject& parent, int level, kit::Place place, float size) {
    SceneObject& piece = kit::Picture(parent, "Piece", "Hex/Piece", place, Vec2(size), ColorOf(level)).Object();
    kit::Picture(piece, "Shine", "Hex/PieceShine", kit::Stretched(), {});
    kit::Outlined(piece, "Number", MergeNumberText(level), {0, size * 0.06f}, size * 0.44f, kWhite,
                  Shaded(ColorOf(level), 0.58f), size * 0.66f);
    return piece;
}

void RegisterPieces() {
    RegisterTemplate(ChessSpawner::kChessPath, BuildPiece);
    for (int level = 1; level <= kHighestLevel; ++level) {
        // The level is captured by value because the recipe outlives its turn of the loop.
        Resources::Register<Material>(ChessSpawner::MateriaPath + std::to_string(level),
                                      [level] { return Material::Make("Lit", kWhite, PaintFace(level)); });
    }
}

}  // namespace yard::hex

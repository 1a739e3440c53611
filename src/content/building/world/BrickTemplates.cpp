/*
 * Makes the meshes, gray textures and materials of the bricks and registers a template for every
 * mix of shape, colour and shade. When a template is built, BuildBrick fetches the shape's mesh
 * and a material through Resources::Shared, so that equal bricks use the same ones. The textures
 * hold only brightness; the colour comes from the renderer's tint or, for loose bricks, from the
 * material.
 */
#include "content/building/world/Bricks.h"
#include "content/building/world/WorldContent.h"
#include "core/resources/MaterialManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

constexpr int kTextureSize = 32;
constexpr float kBevel = 0.1f;
constexpr float kWindowFrame = 0.14f;

/// From the edge of the unit square.
float Inset(Vec2 uv) {
    return std::min({uv.x, uv.y, 1 - uv.x, 1 - uv.y});
}

/// Bright along the top and left, dark along the other two edges.
float BevelBrightness(Vec2 uv) {
    // The first pixel centre past 0.1 is 3.5 / 32 = 0.109, so the bevel is three pixels wide.
    if (Inset(uv) > kBevel) return 0.95f;
    // The diagonal parts the edges: (0.05, 0.5) on the left gives 1, and (0.95, 0.5) on the right
    // gives 0.82.
    return uv.y > uv.x ? 1 : 0.82f;
}

/// A dark frame around a pane with a glint across it.
float WindowBrightness(Vec2 uv) {
    if (Inset(uv) < kWindowFrame) return 0.56f;
    // The glint is a slanting band where y - x lies between -0.06 and 0.26.
    return std::abs(uv.y - uv.x - 0.1f) < 0.16f ? 1 : 0.92f;
}

TexturePtr GrayTexture(float (*brightness)(Vec2 uv)) {
    auto texture = std::make_shared<Texture>(IVec2(kTextureSize));
    texture->hasMipmaps = true;
    // Merged walls stretch one face over a row of bricks and repeat the picture.
    texture->repeats = true;
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            // Half a pixel is added to sample at its centre, which keeps the pattern even on all
            // sides.
            texture->SetPixel({x, y}, {Vec3(brightness((Vec2(x, y) + 0.5f) / float(kTextureSize))), 1});
        }
    }
    return texture;
}

MeshPtr MakeMesh(BrickShape shape) {
    // The radius is 0.124, a little over half a brick, so neighbouring balls overlap.
    if (shape == BrickShape::Ball) return MeshBuilder().Sides(8).Sphere(kBrickSize * 0.62f).Build();
    Geometry brick;
    for (const BrickFace& face : BrickFaces(shape)) {
        const std::size_t corners = face.size();
        // A face of three corners takes the first three of the square and one triangle, 3 * (3 -
        // 2) = 3 indices; one of four takes all six.
        const auto square = QuadCorners(kUnitRect, kUnitRect, kWhite);
        const auto added =
            brick.Append(std::span(square).first(corners), std::span(kQuadIndices).first(3 * (corners - 2)));
        for (std::size_t i = 0; i < corners; ++i) {
            added[i].position = face[i] * (kBrickSize / 2);
            // Every face has its own corners and one normal for them all, which keeps the edges
            // sharp.
            added[i].normal = FaceNormal(face);
        }
    }
    return std::make_shared<Mesh>(std::move(brick));
}

MaterialPtr SharedBrickMaterial(const std::string& name, Color color, float (*brightness)(Vec2)) {
    // The name is the sharing key, so one name must always go with the same colour and brightness.
    return Resources::Shared<Material>("building/model/mat/" + name,
                                       [=] { return Material::Make("Matte", color, GrayTexture(brightness)); });
}

void BuildBrick(SceneObject& root, Brick brick) {
    auto& renderer = root.Add<MeshRenderer>(
        Resources::Shared<Mesh>(fmt::format("building/model/mesh/{}", kBrickShapeNames[int(brick.shape)]),
                                [=] { return MakeMesh(brick.shape); }));
    // A loose brick's colour is in its material, which the golden one replaces. The others share one, and so merge.
    if (brick.shape == BrickShape::Loose) {
        renderer.SetMaterial(SharedBrickMaterial(brick.TemplateName(), brick.Tint(), BevelBrightness));
        return;
    }
    renderer.tint = brick.Tint();
    renderer.SetMaterial(brick.shape == BrickShape::Window ? SharedBrickMaterial("window", kWhite, WindowBrightness)
                                                           : SharedBrickMaterial("brick", kWhite, BevelBrightness));
}

MaterialPtr MakeGold() {
    MaterialPtr gold = Material::Make("Lit", Rgb(0xf5b312), GrayTexture(BevelBrightness));
    gold->SetColor("_EmissionColor", Rgb(0x181204));
    return gold;
}

}  // namespace

void RegisterBricks() {
    Resources::Register<Material>(MaterialDefine::goldenBrikeMat, MakeGold);
    for (int shape = 0; shape < std::ssize(kBrickShapeNames); ++shape) {
        for (int color = 0; color < std::ssize(kBrickColors); ++color) {
            for (int shade = 0; shade < std::ssize(kBrickShades); ++shade) {
                // The numbers index the name and colour tables, so the shape names must keep the
                // order of the enum. Shape 2, colour 9 and shade 1 give "loose_red_1"; in all
                // there are 9 * 19 * 3 = 513 templates.
                const Brick brick{BrickShape(shape), color, shade};
                RegisterTemplate("building/model/building_res/" + brick.TemplateName(),
                                 [brick](SceneObject& root) { BuildBrick(root, brick); });
            }
        }
    }
}

}  // namespace yard

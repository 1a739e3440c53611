/*
 * Decorates the edge of a lot with lamp posts, pennants, flower beds and balloons, and hangs two
 * larger balloons in the sky behind. BuildFestivities walks the corners in order and joins each to
 * the one before it. Everything that stands still goes into one MeshBuilder and ends as a single
 * mesh on the root. Whatever bobs needs its own child object and renderer, so the balloon helpers
 * return finished meshes instead of adding to the shared builder.
 */
#include "content/building/world/Lot.h"
#include "content/building/world/Props.h"
#include "content/building/world/WorldContent.h"
#include "content/kit/Motion.h"
#include "content/kit/Palette.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/BlobShadow.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

constexpr std::array kColors{kit::kCoral, kit::kGold, kit::kTeal, kit::kViolet, Rgb(0xff8fc7)};
constexpr float kPostHeight = 1.3f;
constexpr float kPennantGap = 0.34f;
constexpr float kSag = 0.4f;
constexpr float kPlanterGap = 0.75f;

void AddLampPost(MeshBuilder& mesh, Vec3 foot) {
    mesh.Sides(6).Lathe({{0.12f, 0}, {0.04f, 0.2f}, {0.035f, kPostHeight}}, {.at = foot, .color = Rgb(0x3d5a80)});
    mesh.Sides(8).Sphere(0.14f, {.at = foot + kUp * (kPostHeight + 0.1f), .color = Rgb(0xfff6b0)});
}

void AddBunting(MeshBuilder& mesh, Vec3 from, Vec3 to) {
    // The fraction is dropped, so pennants are spread a little wider than the gap: 3 units give 8
    // of them, 0.375 apart. Ends closer than one gap give 0, and then the loop never runs and
    // nothing is divided by it.
    const int count = int(glm::distance(from, to) / kPennantGap);
    // 4t(1 - t) is 0 at both ends and 1 in the middle, so the string leaves the posts at 1.3 and
    // hangs to 0.9 halfway.
    const auto at = [&](float step) {
        const float t = step / count;
        return Lerp(from, to, t) + kUp * (kPostHeight - 4 * kSag * t * (1 - t));
    };
    for (int i = 0; i < count; ++i) {
        // The outline lies in x and y, while the look rotation points z along the string. The
        // quarter turn, applied first, lays the pennant's width along the string and lets it
        // follow the slope.
        const Vec3 turn = ToEuler(LookRotation(at(i + 1) - at(i)) * FromEuler({0, 90, 0}));
        mesh.Prism({{-0.16f, 0}, {0.16f, 0}, {0, -0.28f}}, 0.02f, 0,
                   {.at = at(i + 0.5f), .euler = turn, .color = kColors[i % kColors.size()]});
    }
}

void AddFlowerBed(MeshBuilder& mesh, Vec3 from, Vec3 to) {
    const MeshPtr bush = props::Bush(kit::kLeaf);
    const int count = int(glm::distance(from, to) / kPlanterGap);
    // Both ends are left out, since lamp posts stand there: 3 units give 4 steps and 3 bushes.
    for (int i = 1; i < count; ++i) {
        const Vec3 at = Lerp(from, to, float(i) / count);
        mesh.Add(bush->GetGeometry(), {.at = at, .euler = kUp * (70.0f * i), .scale = Vec3(0.55f)});
        mesh.Add(props::Flowers(kColors[i % kColors.size()])->GetGeometry(),
                 {.at = at + kUp * 0.14f, .scale = Vec3(0.8f)});
    }
}

MeshPtr BunchOfBalloons(std::size_t firstColor) {
    MeshBuilder bunch;
    for (int i = 0; i < 3; ++i) {
        // The first balloon rises straight on the longer string; the others lean 19 degrees, at
        // 140 and 280 degrees around it.
        const Vec3 lean(i == 0 ? 0 : 19, 140.0f * i, 0), along = FromEuler(lean) * kUp;
        const float length = i == 0 ? 0.95f : 0.7f;
        bunch.Sides(3).Cylinder(0.008f, length, {.at = along * (length / 2), .euler = lean});
        bunch.Sides(10).Sphere(0.17f, {.at = along * length,
                                       .euler = lean,
                                       .scale = {1, 1.2f, 1},
                                       .color = kColors[(firstColor + i) % kColors.size()]});
    }
    return bunch.Build();
}

MeshPtr HotAirBalloon(Color color) {
    MeshBuilder balloon;
    // Neighbouring bands repeat the ring where they meet, so the colour changes sharply without a
    // gap.
    balloon.Sides(14).Lathe({{0.14f, 0.36f}, {0.34f, 0.58f}, {0.52f, 0.85f}}, {.color = color});
    balloon.Lathe({{0.52f, 0.85f}, {0.58f, 1.05f}, {0.56f, 1.24f}}, {.color = kit::kCream});
    balloon.Lathe({{0.56f, 1.24f}, {0.45f, 1.47f}, {0.25f, 1.62f}, {0, 1.66f}}, {.color = color});
    for (const float side : {-1, 1})
        balloon.Box({0.02f, 0.3f, 0.02f}, {.at = {side * 0.1f, 0.25f, 0}, .color = kit::kInk});
    return balloon.BevelledBox({0.26f, 0.18f, 0.26f}, 0.03f, {.at = {0, 0.06f, 0}, .color = kit::kWood}).Build();
}

void AddFloating(SceneObject& root, MeshPtr mesh, Vec3 at, float sway, float period) {
    kit::Bob(root.AddChild("Balloon", at), sway, period).Add<MeshRenderer>(std::move(mesh));
}

}  // namespace

void BuildFestivities(SceneObject& root, const Lot& lot, float buildingHeight) {
    const Vec2 half = lot.half + 0.1f;
    // From the front left, round the back, to the front right: the front stays open.
    const Vec3 corners[] = {{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}};
    MeshBuilder mesh;
    for (std::size_t i = 0; i < std::size(corners); ++i) {
        AddLampPost(mesh, corners[i]);
        // The index shifts the colours of each bunch, and the periods of 2 to 2.9 keep the bunches
        // from bobbing in step.
        AddFloating(root, BunchOfBalloons(i), corners[i] + kUp * kPostHeight, 0.05f, 2 + 0.3f * i);
        // The first corner has none before it, so four corners make three spans.
        if (i == 0) continue;
        AddBunting(mesh, corners[i - 1], corners[i]);
        AddFlowerBed(mesh, corners[i - 1], corners[i]);
    }
    root.Add<BlobShadow>(lot.half * 2.5f);
    root.Add<MeshRenderer>(mesh.Build(), Material::Shared("Matte"));
    AddFloating(root, HotAirBalloon(kit::kCoral), {-half.x - 3, buildingHeight * 0.4f + 2.4f, half.y + 2}, 0.3f, 6);
    AddFloating(root, HotAirBalloon(kit::kViolet), {0, buildingHeight * 0.4f + 1.2f, half.y + 5}, 0.25f, 7.5f);
}

}  // namespace yard

/*
 * Builds the billiards scene: camera, rug, table, launcher, target, the plane that flies past with
 * a banner, and the object pool. BuildScene creates the BilliardsMgr first, because the builders
 * that follow store in it the objects it works with. The table's measures come from
 * BilliardsContent.h, with the playing surface at height 0, x across and z running from the
 * launcher towards the target.
 */
#include "content/billiards/BilliardsContent.h"
#include "content/kit/Kit.h"
#include "core/scenepools/ObjectCachePool.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/ui/text/PaintText.h"
#include "games/billiards/BilliardsMgr.h"
#include "games/billiards/LaunchCtrl.h"

namespace yard::billiards {
namespace {

/// Sprites face -z; this lays them on the table, facing up.
constexpr Vec3 kFlat{90, 0, 0};
/// Looks down the table from its near end.
constexpr Vec3 kCameraEuler{70.7f, 0, 0};
// Together with the tilt this aims at the table's middle: from 20 up, a 70.7 degree slope covers
// about 7 units along z, from -7 to 0.
constexpr Vec3 kCameraPosition{0, 20, -7};
constexpr float kRailWidth = 1.1f;
constexpr float kRailHeight = 0.9f;
constexpr float kWallHeight = 12;
constexpr Color kWood = Rgb(0xd0894a);
constexpr Color kDarkWood = Rgb(0x9a5b2e);
/// Over the balls.
constexpr int kShowQueue = Material::kTransparentQueue + 200;

void BuildCamera(SceneObject& object) {
    object.SetPosition(kCameraPosition);
    object.SetLocalEuler(kCameraEuler);
    auto& camera = object.Add<Camera>();
    camera.isMain = true;
    camera.fieldOfView = 57;
    camera.designAspect = 720.0f / 1280.0f;
    // A taller screen shows more of the rug beyond the table, under the heads-up display, and keeps the room beneath
    // the table that its buttons fill.
    camera.keepsTop = true;
    camera.addedAboveShare = 1;
    // The table's middle is about 21 units away, well between the near and far planes.
    camera.nearPlane = 3;
    camera.farPlane = 120;
    camera.backdrop = Backdrop::Sky;
    camera.skyColor = Rgb(0x7ec8f0);
    camera.backgroundColor = Rgb(0xffe3c2);
    camera.lighting.sky = Rgb(0xd4dae8);
    camera.lighting.ground = Rgb(0xb8a4a8);
    camera.lighting.light = Rgb(0x5e5040);
}

/// A warm rug under the table, a little deeper in tone at the near end.
void BuildRug(SceneObject& object) {
    Geometry rug;
    const float half = 40;
    const Color near = Rgb(0xf7a868);
    const Color far = Rgb(0xffdcae);
    // Colours belong to the corners, so the tone blends smoothly between the near and far edges.
    for (const Vec2 corner : {Vec2(-half, -half), Vec2(half, -half), Vec2(half, half), Vec2(-half, half)}) {
        rug.vertices.push_back(
            {.position = {corner.x, 0, corner.y}, .color = corner.y < 0 ? near : far, .normal = kUp});
    }
    rug.indices = {0, 2, 1, 0, 3, 2};
    auto material = Material::Make("Unlit");
    // Drawn from both sides, so the winding of the triangles does not matter.
    material->isTwoSided = true;
    object.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(rug)), material);
}

// The size is that of the wood alone. The solid box matches it, while the cushion is drawn only
// and has no collider of its own.
void AddRail(SceneObject& table, std::string name, Vec3 at, Vec3 size) {
    SceneObject& rail = table.AddChild(std::move(name), at);
    // Inset by 0.1 on each side. On a rail 0.9 high it spans 0.325 to 0.675 above the rail's
    // centre, so 0.225 of it stands above the wood's top at 0.45.
    const Vec3 cushion{size.x - 0.2f, 0.35f, size.z - 0.2f};
    rail.Add<MeshRenderer>(MeshBuilder()
                               .BevelledBox(size, 0.22f, {.color = kWood})
                               .BevelledBox(cushion, 0.12f, {.at = {0, size.y / 2 + 0.05f, 0}, .color = kDarkWood})
                               .Build());
    auto& solid = rail.Add<BoxCollider3D>(size);
    solid.bounciness = 0.85f;
    solid.friction = 0.1f;
    // High enough that no bounce carries a ball over, and invisible.
    rail.Add<BoxCollider3D>(Vec3(size.x, kWallHeight, size.z)).center = {0, kWallHeight / 2, 0};
}

// The offsets are the rails' centre lines: 5 + 0.55 gives 5.55, which puts a side rail's inner
// face exactly at the half width of 5. The near and far rails are 12.2 long and cover the corners;
// the side rails are 14 long and fit between them.
void BuildTable(BilliardsMgr& game, SceneObject& table) {
    const float outerX = kHalfWidth + kRailWidth / 2;
    const float outerZ = kHalfLength + kRailWidth / 2;
    const float width = 2 * (kHalfWidth + kRailWidth);

    SceneObject& bed = table.AddChild("Bed", {0, -0.5f, 0});
    bed.Add<MeshRenderer>(MeshBuilder()
                              .BevelledBox({width + 0.4f, 1, 2 * (kHalfLength + kRailWidth) + 0.4f}, 0.3f,
                                           {.at = {0, -0.1f, 0}, .color = kDarkWood})
                              .Build());
    // One unit thick and centred at -0.5, so its top is the playing surface at 0. It runs half a
    // unit under the rails on every side, which leaves no gap at the edge. The wooden mesh sits
    // 0.1 lower than this box.
    auto& ground = bed.Add<BoxCollider3D>(Vec3(2 * kHalfWidth + 1, 1, 2 * kHalfLength + 1));
    ground.bounciness = 0.1f;
    ground.friction = 0.4f;
    game.groundColider = ground;

    // Just above the collider's top, so the cloth appears where the balls roll.
    SceneObject& felt = table.AddChild("Felt", {0, 0.01f, 0});
    felt.SetLocalEuler(kFlat);
    felt.Add<SpriteRenderer>(kit::Art("Billiards/Felt"), Vec2(2 * kHalfWidth, 2 * kHalfLength));

    AddRail(table, "RailLeft", {-outerX, kRailHeight / 2, 0}, {kRailWidth, kRailHeight, 2 * kHalfLength});
    AddRail(table, "RailRight", {outerX, kRailHeight / 2, 0}, {kRailWidth, kRailHeight, 2 * kHalfLength});
    AddRail(table, "RailNear", {0, kRailHeight / 2, -outerZ}, {width, kRailHeight, kRailWidth});
    AddRail(table, "RailFar", {0, kRailHeight / 2, outerZ}, {width, kRailHeight, kRailWidth});
    // One stud at each crossing of the rails' centre lines.
    for (const float x : {-outerX, outerX}) {
        for (const float z : {-outerZ, outerZ}) {
            table.AddChild("Stud", {x, kRailHeight + 0.02f, z})
                .Add<MeshRenderer>(MeshBuilder().Sides(16).Cylinder(0.32f, 0.08f, {.color = Rgb(0xffd666)}).Build());
        }
    }
}

// The quarter turn points the launcher's -x up the table, towards +z and the target.
void BuildLauncher(BilliardsMgr& game, SceneObject& launcher) {
    launcher.SetLocalEuler({0, 90, 0});
    game.launchTrans = launcher;
    launcher.AddChild("Base", {0, 0.03f, 0})
        .Add<MeshRenderer>(MeshBuilder().Sides(32).Torus(0.85f, 0.1f, {.color = Rgb(0xfff3d6)}).Build());

    auto& aim = launcher.Add<LaunchCtrl>();
    auto& line = launcher.AddChild("DirLine").Add<LineRenderer>();
    line.width = 0.16f;
    line.dotSpacing = 0.5f;
    line.tint = WithAlpha(kWhite, 0.85f);
    // Two equal points give a line of no length, so nothing shows until they are moved.
    line.points = {Vec3(0), Vec3(0)};
    aim.dirLine = line;

    // The shot goes along the launcher's -x.
    SceneObject& arrow = launcher.AddChild("Arrow", {-1.9f, 0.06f, 0});
    // The -90 undoes the launcher's own quarter turn, so the arrow lies flat and points up the
    // table.
    arrow.SetLocalEuler({90, -90, 0});
    arrow.Add<SpriteRenderer>(kit::Art("Billiards/Arrow"), Vec2(0.9f, 1.2f));
    game.arrowObj = arrow;
}

void BuildTarget(BilliardsMgr& game, SceneObject& stand) {
    stand.Add<MeshRenderer>(MeshBuilder()
                                .Sides(32)
                                .Cylinder(1.25f, 0.35f, {.at = {0, 0.18f, 0}, .color = Rgb(0xfff3d6)})
                                .Torus(1.25f, 0.14f, {.at = {0, 0.36f, 0}, .color = Rgb(0xffc94a)})
                                .Build());
    // Shares the target ball's position and takes the camera's tilt, so the glow is seen square
    // on.
    SceneObject& halo = stand.AddChild("Halo", {0, kTargetHeight, 0});
    halo.SetLocalEuler(kCameraEuler);
    auto& glow = halo.Add<SpriteRenderer>(kit::Art("Glow"), Vec2(4.2f));
    glow.tint = Rgb(0xfff0a0, 0.9f);
    kit::Pulse(halo, 0.06f, 1.6f);
    // An empty node that only marks the place. The stand is at 0.9, so it ends up 2.2 above the
    // playing surface.
    game.targetTrans = stand.AddChild("TargetBall", {0, kTargetHeight, 0});
}

// Paints the banner pixel by pixel, then writes the words over it. The ribbon's shape comes from
// the distance to a line along its middle, so the round ends need no case of their own.
TexturePtr PaintBanner() {
    constexpr IVec2 kSize{640, 160};
    auto banner = std::make_shared<Texture>(kSize, Rgb(0xc0392b, 0));
    banner->hasMipmaps = true;
    const std::span<Pixel> pixels = banner->EditPixels();
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            // A ribbon with round ends and a lighter top.
            const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
            // The closest point on a line from (80, 80) to (560, 80). Past either end the clamp
            // holds the end point, and the distance then draws a half circle.
            const Vec2 nearest{std::clamp(p.x, 80.0f, 560.0f), 80};
            // The edges are given high to low, so the result falls with distance: 1 up to 66, 0
            // from 70. At distance 68 a pixel is white and half clear; at 63 it is opaque and
            // halfway between coral and white, which makes the pale rim.
            const float inside = glm::smoothstep(70.0f, 66.0f, glm::distance(p, nearest));
            const Color coral = Lerp(Rgb(0xe8453c), Rgb(0xff8a6b), p.y / kSize.y);
            pixels[std::size_t(y) * kSize.x + x] = ToPixel(
                WithAlpha(Lerp(kWhite, coral, glm::smoothstep(66.0f, 60.0f, glm::distance(p, nearest))), inside));
        }
    }
    PaintText(
        *banner, "STAGE CLEAR!", {{60, 30}, {580, 130}}, 88, kWhite,
        {.outlineColor = Rgb(0x7a1f1a), .outlineWidth = 6, .shadowColor = Rgb(0x7a1f1a), .shadowOffset = {0, -4}});
    return banner;
}

// The animator sits on the show object and its clips address the child by the name "Flight", so
// renaming that child would break both clips. Plane, trail and banner hang on it and move as one.
void BuildPlaneShow(BilliardsMgr& game, SceneObject& show) {
    show.SetLocalEuler(kCameraEuler);
    SceneObject& flight = show.AddChild("Flight", {-30, 0, 0});
    SceneObject& plane = flight.AddChild("Plane", {3.3f, 0.25f, 0});
    plane.SetLocalEuler({0, 0, -45});
    plane.Add<SpriteRenderer>(kit::Art("Plane"), Vec2(2.6f)).sortingOrder = 3;
    auto& trail = flight.AddChild("Trail", {2.3f, 0.25f, 0.05f}).Add<TrailRenderer>();
    trail.width = 0.5f;
    trail.lifetime = 0.5f;

    SceneObject& banner = flight.AddChild("Banner", {-1.1f, 0, 0});
    auto material = Material::Make("Transparent", kWhite, PaintBanner());
    // No depth test and a queue above the balls' own, so the table and balls cannot hide the
    // banner.
    material->testsDepth = false;
    material->SetRenderQueue(kShowQueue);
    banner.Add<MeshRenderer>(MeshBuilder().Quad({6.6f, 1.65f}).Build(), material);

    // Sweeps in by 0.9 seconds, drifts slowly from x -1 to 1 until 2.1 so that the words can be
    // read, then speeds off to the right by 3.
    auto fly = std::make_shared<Clip>(3);
    fly->Position("Flight", {{0, {-16, -1, 0}},
                             {0.9f, {-1, 0.4f, 0}, Ease::OutCubic},
                             {2.1f, {1, 0.6f, 0}},
                             {3, {18, 2, 0}, Ease::InCubic}})
        .Euler("Flight", {{0, {0, 0, 8}}, {0.9f, Vec3(0)}, {2.1f, Vec3(0)}, {3, {0, 0, 12}}});
    // A single key that parks the flight at x -30, the same place where it is built, so it waits
    // off to the side.
    auto rest = std::make_shared<Clip>(0.1f);
    rest->Position("Flight", {{0, {-30, 0, 0}}});
    game.animatorPlane = show.Add<Animator>().AddState("idle", rest).AddState("play", fly, "idle");
}

}  // namespace

void BuildScene(SceneObject& root) {
    BuildCamera(root.AddChild("Main Camera"));
    // The bed's underside is at -1.1, so the rug lies just below it.
    BuildRug(root.AddChild("Rug", {0, -1.2f, 0}));
    SceneObject& managerObject = root.AddChild("BilliardsMgr");
    auto& game = managerObject.Add<BilliardsMgr>();
    // The same constants place the rails, so the manager's idea of the table agrees with the
    // colliders.
    game.tableHalfSize = {kHalfWidth, kHalfLength};
    game.aniCurve = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});

    SceneObject& table = root.AddChild("Table");
    BuildTable(game, table);
    // Starts empty; the manager receives it as the balls' parent.
    game.ballsTrans = table.AddChild("Balls");
    BuildLauncher(game, table.AddChild("Launch", {0, 0, kLauncherZ}));
    BuildTarget(game, table.AddChild("Target", {0, kRailHeight, kTargetZ}));
    BuildPlaneShow(game, root.AddChild("PlaneShow", {0, 7, 1}));
    root.AddChild("ObjectPool").Add<ObjectCachePool>();
}

}  // namespace yard::billiards

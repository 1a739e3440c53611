/*
 * Assembles the 3D scene of the hexagon game: a camera rig, a table with the target, floor, board,
 * spawner and planes, and the managers as components on their own objects. BuildCamera and
 * BuildBoard also hand their managers the parts to work with. The camera starts at z = -40 and
 * looks along z, so a smaller z is nearer to the viewer; cells are modelled facing -y and turned
 * to the camera by their parent.
 */
#include "content/hex/HexContent.h"
#include "content/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "games/hex/CameraMgr.h"
#include "games/hex/ConstData.h"
#include "games/hex/HexGameMgr.h"
#include "games/hex/InputMgr.h"
#include "games/hex/board/ChessPool.h"
#include "games/hex/board/ChessSpawner.h"
#include "games/hex/board/CombineMgr.h"
#include "games/hex/tools/PlaneCtr.h"
#include "shell/effects/FlyToTarget.h"

namespace yard::hex {
namespace {

/// Turns a shape that faces -z to face -y, which is up for the cells and the pieces.
constexpr Vec3 kFacingUp{-90, 0, 0};
constexpr float kSheet = 0.02f;

void BuildCamera(SceneObject& rig) {
    // Three nested objects split the motion: the clip moves "Dolly", "Mount" keeps the distance of
    // 40, and the rig collects the depth of finished stages.
    SceneObject& eye = rig.AddChild("Dolly").AddChild("Mount", {0, 0, -40}).AddChild("Main Camera");
    auto& camera = eye.Add<Camera>();
    camera.isMain = true;
    camera.fieldOfView = 50.5f;
    camera.nearPlane = 5;
    camera.farPlane = 300;
    camera.lighting.sky = Rgb(0xcfd2dc);
    camera.lighting.ground = Rgb(0xb4a8b4);
    camera.lighting.light = Rgb(0x585044);

    // The dolly dives after the pieces; the rig then takes over the distance, ready for the next stage.
    constexpr float kDiveEnd = 3.4f;
    constexpr Vec3 kStep = kForward * ConstData::kStageDepth;
    auto dive = std::make_shared<Clip>(kDiveEnd);
    // The camera first backs off by 5, then dives one stage deep. At the end the dolly returns
    // through idle while the rig moves on by the same step; without that return the step would
    // count twice.
    dive->Position("Dolly", {{0, Vec3(0)}, {2.2f, {0, 0, -5}}, {kDiveEnd, kStep}})
        .At(kDiveEnd, [kStep](SceneObject& root) {
            root.Get<Animator>()->Play("idle");
            root.SetPosition(root.Position() + kStep);
        });
    eye.Add<CameraMgr>()._ani = rig.Add<Animator>().AddState("idle").AddState("win", dive);
}

// Serves both as the recipe for further cells and for the template cell, so the two stay alike.
void BuildCell(SceneObject& cell) {
    const auto socket = [] {
        return MeshBuilder()
            .Prism(Hexagon(1.43f), kSheet, 0, {.at = {0, 0.05f, 0}, .euler = kFacingUp, .color = Rgb(0xbba5a5)})
            .Prism(Hexagon(1.34f), kSheet, 0, {.at = {0, 0, 0.09f}, .euler = kFacingUp})
            .Build();
    };
    const auto light = [] {
        return MeshBuilder()
            .Prism(Hexagon(1.66f), kSheet, 0, {.at = {0, -0.04f, 0}, .euler = kFacingUp})
            .Prism(Hexagon(1.48f), kSheet, 0, {.at = {0, -0.08f, 0}, .euler = kFacingUp, .color = Rgb(0x7df56a)})
            .Build();
    };
    cell.Add<MeshRenderer>(Resources::Shared<Mesh>("2048Hex/Chesses/Mesh/Cell", socket), Material::Make("HexCell"));
    cell.Add<BoxCollider3D>(Vec3(2 * kCellRadius, 0.1f, 2 * kCellRadius)).SetEnabled(false);
    SceneObject& centre = cell.AddChild("Centre");
    // The centre has a layer of its own, apart from the cell's box. Its trigger is small, so a
    // piece's probe meets it when the two centres are within 1.19 + 0.1 = 1.29.
    centre.SetLayer(ConstData::ChessBoard);
    centre.Add<SphereCollider3D>(0.1f).isTrigger = true;
    cell.AddChild("touchRender")
        .Add<MeshRenderer>(Resources::Shared<Mesh>("2048Hex/Chesses/Mesh/Light", light), Material::Shared("Unlit"));
}

void BuildBoard(SceneObject& object) {
    auto& board = object.Add<ChessBoardMgr>();
    SceneObject& cells = object.AddChild("Cells");
    // Undoes the turn of the cell meshes, so that their fronts face the camera.
    cells.SetLocalEuler(-kFacingUp);
    board.m_cellRecipe = Template::Make("Cell", BuildCell);
    // In a grid of touching hexagons, cells are sqrt(3) radii apart and rows 1.5 radii, so this
    // cell lies three rows from the middle and one and a half cells to the side.
    board.m_templateCell = cells.AddChild("Template", {-1.5f * std::sqrt(3.0f) * kCellRadius, 0, -4.5f * kCellRadius});
    BuildCell(*board.m_templateCell);
}

// Its z runs up the screen.
void BuildSpawner(SceneObject& object) {
    object.SetLocalEuler(kFacingUp);
    object.Add<ChessSpawner>();
    SceneObject& area = object.AddChild("TouchArea");
    area.SetLayer(ConstData::ChessSpawn);
    area.Add<BoxCollider3D>(Vec3(8, 0.2f, 7)).isTrigger = true;
    object.AddChild("ChessNode");

    SceneObject& outline = object.AddChild("OutLineChess").AddChild("Ring", {0, 0.02f, -0.3f});
    outline.Add<MeshRenderer>(MeshBuilder().Prism(Hexagon(1.74f), kSheet).Build(), Material::Shared("Unlit"));
}

void BuildTarget(SceneObject& object) {
    SceneObject& model = object.AddChild("Model");
    model.SetLocalScale(1.2f);
    model.AddChild("Render").Add<MeshRenderer>(PieceMesh());
    auto sway = std::make_shared<Clip>(3, WrapMode::Loop);
    sway->Euler("Render", {{0, {0, 0, -4}}, {1.5f, {0, 0, 4}}, {3, {0, 0, -4}}});
    // These places are scaled by "Model": z -20 becomes -24, which on the first stage is still
    // about 16 from the camera at -40 and well beyond its near plane of 5.
    auto appear = std::make_shared<Clip>(1.45f);
    appear
        ->Position("Render", {{0, {-9, -16, -14}},
                              {0.35f, {3, -10, -20}, Ease::OutSine},
                              {0.7f, {0, -7.5f, -19}},
                              {1.1f, {0, -7, -19}},
                              {1.45f, Vec3(0), Ease::InCubic}})
        .Euler("Render", {{0, {0, 0, 400}}, {0.7f, Vec3(0), Ease::OutBack}});
    model.Add<Animator>().AddState("idle", sway).AddState("Chess_appear_anim", appear, "idle");
}

void BuildFloor(SceneObject& floor) {
    constexpr float kThickness = 20;
    floor.SetLayer(ConstData::ChessFloor);
    // The slab runs from z -0.1 to 19.9, so its depth lies behind the table, where a fast piece is
    // still caught.
    floor.Add<BoxCollider3D>(Vec3(60, 60, kThickness)).center = {0, 0, kThickness / 2 - 0.1f};
    // This holds for the layer as a whole and not just on this floor: pieces do not push one
    // another.
    Physics3D::IgnoreLayers(ConstData::Chess, ConstData::Chess);
}

/// With its nose along x; the picture's points up and to the right.
void AddPlaneBody(SceneObject& parent, float size, Vec3 at) {
    SceneObject& body = parent.AddChild("Body", at);
    body.SetLocalEuler({0, 0, -45});
    body.Add<SpriteRenderer>(kit::Art("Plane"), Vec2(size)).sortingOrder = 1;
}

void BuildPlanes(SceneObject& object) {
    object.Add<PlaneCtr>();
    SceneObject& plane = object.AddChild("Plane");
    plane.SetLayer(ConstData::Plane);
    auto& reach = plane.Add<SphereCollider3D>(1.45f);
    reach.isTrigger = true;
    // Raised by 1.4, the sphere covers z 0.05 to -2.85 and so takes in the plane, which circles at
    // -1.9.
    reach.center = {0, 0, -1.4f};
    plane.AddChild("Halo", {0, 0.2f, -1.1f}).Add<SpriteRenderer>(kit::Art("Ring"), Vec2(3.5f)).tint = Rgb(0xfff3a8);
    // It circles, so that the number under it can still be read.
    SceneObject& orbit = plane.AddChild("Orbit", {0, 0.2f, -1.9f});
    AddPlaneBody(orbit, 2.1f, {0, 1.35f, 0});
    kit::Spin(orbit, 130);

    for (const char* name : {"miniPlaneOne", "miniPlaneTwo", "miniPlaneSingle"}) {
        SceneObject& mini = object.AddChild(name);
        auto& flight = mini.Add<FlyToTarget>();
        flight.m_radius = 4;
        flight.m_roundRange = 5;
        AddPlaneBody(mini, 2.4f, {0, 0, -2.4f});
        // Behind the tail, as the nose points along x, and 0.2 farther from the camera than the
        // plane, so that the trail runs beneath it.
        auto& trail = mini.AddChild("Trail", {-0.8f, 0, -2.2f}).Add<TrailRenderer>();
        trail.width = 0.6f;
        trail.lifetime = 0.4f;
    }
}

}  // namespace

void BuildScene(SceneObject& root) {
    BuildCamera(root.AddChild("CameraRig"));
    SceneObject& table = root.AddChild("Table");
    table.Add<CombineMgr>();
    table.AddChild("BG_Container");
    // The target's tray in HexSkins.cpp stands at the same kTargetY + 0.25, and the board and
    // spawner share their heights with trays too, so a move here has to be made there as well.
    BuildTarget(table.AddChild("AimChess", {0, kTargetY + 0.25f, -0.2f}));
    BuildFloor(table.AddChild("ChessPlane"));
    BuildBoard(table.AddChild("Board", {0, kBoardY, 0}));
    BuildSpawner(table.AddChild("Spawner", {0, kSpawnerY, -0.1f}));
    BuildPlanes(table.AddChild("Planes"));
    root.AddChild("ChessPool").Add<ChessPool>();
    root.AddChild("Input").Add<InputMgr>();
    root.AddChild("HexGameMgr").Add<HexGameMgr>();
}

}  // namespace yard::hex

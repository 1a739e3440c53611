/*
 * Assembles the ball game's scene: a camera, the managers, two tubes one above the other, the ball
 * pool, the line check, the planes and the effects. The helpers create objects and store them in
 * the public fields of the game's components, which find their parts through those fields. Both
 * tubes come from AddTube and differ only in name and height. Pictures that depend on the skin are
 * left empty here.
 */
#include "content/ball/BallContent.h"
#include "content/ball/TubeLayout.h"
#include "content/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "games/ball/Ball2048LineCheck.h"
#include "games/ball/BallContainerCtrller.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/DropBallCtrller.h"
#include "games/ball/PlaneCtr2048.h"
#include "games/ball/WarningTipCheck.h"
#include "games/ball/balls/BallPooMgr.h"
#include "games/ball/balls/BallSpawner.h"
#include "games/ball/data/BallGlobalConfigMgr.h"

namespace yard {
namespace {

using namespace TubeLayout;

// Taken from the drop controller's own width, so the walls follow if that changes.
constexpr float kInnerWidth = 2 * DropBallCtrller::m_width;
constexpr float kWallThickness = 4;
// Each gate covers half the tube's outer width and reaches from the tube's lower edge, at -kHeight
// / 2, up to the floor at kFloorY.
constexpr Vec2 kGateSize{kOuterWidth / 2, kHeight / 2 + kFloorY};
constexpr float kLockY = -5.36f;

void AddCamera(SceneObject& root) {
    auto& camera = root.AddChild("Camera", {0, 0, -28}).Add<Camera>();
    camera.isMain = true;
    camera.fieldOfView = 26.1f;
    camera.designAspect = 720.0f / 1280;
    // The tube stays tucked under the heads-up display; a taller screen shows it larger, with a little less of the
    // walls, and gains room below its floor.
    camera.keepsTop = true;
    camera.narrowestShare = 0.95f;
    camera.topCover = 0.164f;
    camera.interfaceKeepsColumn = true;
    camera.addedAboveShare = 1;
    // Everything here is a picture with soft edges of its own.
    camera.smoothsEdges = false;
}

// `side` is -1 for left and 1 for right. The centre lies half a thickness beyond half the inner
// width, so the wall's inner face stands exactly at kInnerWidth / 2. The extra 1 of height reaches
// 0.5 past each end, so the walls of the two tubes overlap and leave no gap at the joint.
void AddWall(SceneObject& tube, float side) {
    SceneObject& wall = tube.AddChild("Wall", {side * (kInnerWidth + kWallThickness) / 2, 0, 0});
    // Without friction no arch of balls can hang between the walls once the floor is gone.
    wall.Add<BoxCollider2D>(Vec2(kWallThickness, kHeight + 1)).friction = 0;
}

void AddGate(SceneObject& bottom, Clip& opening, const std::string& name, float side) {
    // Half a gate's height below the floor line, so that its top edge is the floor.
    const Vec3 shut{side * kGateSize.x / 2, kFloorY - kGateSize.y / 2, 0};
    SceneObject& gate = bottom.AddChild(name, shut);
    gate.Add<BoxCollider2D>(kGateSize);
    // The sprite is null until a skin's background looks the gate up by its name and fills it in.
    // Each picture is 0.02 wider on either side than its collider, which covers the seam in the
    // middle, and the negative scale mirrors the right gate so that one picture serves both.
    AddSprite(gate, "Picture", nullptr, kGateSize + Vec2(0.04f, 0), BallDepth::Gate)
        .Object()
        .SetLocalScale({-side, 1, 1});
    // The gate's inner edge starts at the middle and stops 0.05 beyond the wall's inner face, so
    // the whole inner width is open. The key's name has to match the child's.
    opening.Position(name, {{0, shut}, {0.55f, shut + kRight * side * (kInnerWidth / 2 + 0.05f), Ease::InOutCubic}});
}

Animator& AddBottom(SceneObject& tube) {
    SceneObject& bottom = tube.AddChild("Bottom");
    // The gates shut again once the camera has left them behind.
    auto opening = std::make_shared<Clip>(3.8f);
    AddGate(bottom, *opening, "Left", -1);
    AddGate(bottom, *opening, "Right", 1);
    AddSprite(bottom, "Goal", WordSprite("GOAL", kit::kGold), Vec2(1.35f), BallDepth::Lid, {0, kLockY - 0.76f, 0});
    // The word is gone after 0.15 seconds, while the gates have barely begun to part.
    opening->Scale("Goal", {{0, Vec3(1)}, {0.15f, Vec3(0)}});
    return bottom.Add<Animator>().AddState("shut").AddState("open", opening, "shut");
}

DropBallCtrller& AddDropPoint(SceneObject& tube) {
    SceneObject& root = tube.AddChild("DropPoint", {0, kDropY, 0});
    auto& line = AtDepth(BallDepth::Guide, root.Add<LineRenderer>());
    line.width = 0.19f;
    line.dotSpacing = 0.33f;
    line.dotSprite = kit::Art("2048Ball/Art/AimDot");
    return root.Add<DropBallCtrller>();
}

BallContainer& AddTube(SceneObject& root, std::string name, float y) {
    SceneObject& object = root.AddChild(std::move(name), {0, y, 0});
    auto& tube = object.Add<BallContainer>();
    AddWall(object, -1);
    AddWall(object, 1);
    tube.m_animBottom = AddBottom(object);
    tube.m_bgRoot = object.AddChild("Background");
    // On the floor, so that every stored height is positive and survives being taken modulo the tubes' distance.
    tube.m_ballRoot = object.AddChild("Balls", {0, kFloorY, 0});
    // The camera looks from negative z, so -0.02 brings the locked ball slightly nearer to it.
    tube.m_lockBallRoot = object.AddChild("Lock", {0, kLockY, -0.02f});
    tube.m_lockBallRoot->SetLocalScale(1.25f);
    kit::Pulse(*tube.m_lockBallRoot, 0.025f, 1.6f);
    tube.m_spawnBallRoot = AddDropPoint(object);
    tube.m_topCheck = object.AddChild("Top", {0, kLidY, 0});
    // Raised by half its thickness, the box has its lower face exactly at kLidY.
    tube.m_topCheck->Add<BoxCollider2D>(Vec2(kOuterWidth, kWallThickness)).offset = {0, kWallThickness / 2};
    return tube;
}

/// Only its shape is used, so it stays out of the simulation.
CircleCollider2D& AddProbe(SceneObject& parent, std::string name, float y) {
    auto& probe = parent.AddChild(std::move(name), {0, y, 0}).Add<CircleCollider2D>();
    probe.SetEnabled(false);
    return probe;
}

Ball2048LineCheck& AddLineCheck(SceneObject& scene) {
    SceneObject& root = scene.AddChild("LineCheck");
    auto& check = root.Add<Ball2048LineCheck>();
    // The same layer that BuildBallBody puts balls on; if the two differed, the check would find
    // no balls.
    check.m_contactFilter.layers = Layer::Mask(kBallLayer);
    // The root stands at the scene's origin, as does the upper tube, so heights measured in that
    // tube can be used here unchanged.
    check.m_resultCheckBall = AddProbe(root, "ContinueProbe", kDropY);
    check.m_warningCheck = AddProbe(root, "WarningProbe", kDropY - 1.5f);
    SceneObject& zone = root.AddChild("WarningZone", {0, kDropY - 0.7f, 0});
    // Covers heights from kDropY - 1.8 to kDropY + 0.4. As a trigger it notices balls without
    // stopping them.
    zone.Add<BoxCollider2D>(Vec2(kInnerWidth, 2.2f)).isTrigger = true;
    check.m_warningTipCheck = zone.Add<WarningTipCheck>();

    SceneObject& line = AddSprite(root, "WarningLine", kit::Art("2048Ball/Art/WarningLine"), {kInnerWidth, 0.9f},
                                  BallDepth::Guide, {0, kDropY - 0.55f, 0})
                            .Object();
    // The first and last keys are equal, so the loop has no visible jump.
    auto blink = std::make_shared<Clip>(1.0f, WrapMode::Loop);
    blink->Custom("", Curve::Smooth({{0, 0.35f}, {0.5f, 1}, {1, 0.35f}}),
                  [](SceneObject& object, float alpha) { object.Get<SpriteRenderer>()->tint.a = alpha; });
    line.Add<Animator>().AddState("blink", blink);
    check.m_warningLine = kit::Hidden(line);
    return check;
}

}  // namespace

void BuildBallScene(SceneObject& root) {
    AddCamera(root);
    SceneObject& managers = root.AddChild("Game");
    auto& game = managers.Add<BallGameMgr>();
    managers.Add<BallGlobalConfigMgr>();
    managers.Add<BallSpawner>();
    auto& tubes = managers.Add<BallContainerCtrller>();
    tubes.m_listContainer[0] = AddTube(root, "UpperTube", 0);
    // One tube height lower, so the upper tube's bottom edge meets this one's top edge.
    tubes.m_listContainer[1] = AddTube(root, "LowerTube", -kHeight);
    root.AddChild("BallPool").Add<BallPooMgr>();
    game.m_lineCheck = AddLineCheck(root);
    game.m_planeCtr = AddPlanes(root);
    AddBallEffects(root);
}

}  // namespace yard

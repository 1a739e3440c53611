/*
 * Builds the planes in advance and hidden: one that waits to be tapped, with its spark burst, and
 * a flying plane with a target mark for each entry of the controller's flight data. AddPlanes
 * stores them in PlaneCtr2048, so showing and moving them is left to that component.
 */
#include "content/ball/BallContent.h"
#include "content/ball/TubeLayout.h"
#include "content/kit/Kit.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "games/ball/DropBallCtrller.h"
#include "games/ball/PlaneCtr2048.h"
#include "shell/effects/FlyToTarget.h"

namespace yard {
namespace {

/// With its nose along x; the picture's points up and to the right.
void AddPlaneBody(SceneObject& parent, float size, Vec3 at) {
    AddSprite(parent, "Body", kit::Art("Plane"), Vec2(size), BallDepth::Plane, at).Object().SetLocalEuler({0, 0, -45});
}

/// It circles its ball, which leaves the number in sight.
void BuildWaitingPlane(SceneObject& root) {
    root.SetLayer(Layer::Named(DropBallCtrller::kPlaneLayer));
    // The radius is half the ring's width of 1.5, so the area that reacts matches the ring on
    // screen.
    root.Add<SphereCollider3D>(0.75f).isTrigger = true;
    SpriteRenderer& ring = AddSprite(root, "Ring", kit::Art("Ring"), Vec2(1.5f), BallDepth::Effect);
    ring.tint = Rgb(0xfff0a0);
    kit::Pulse(ring.Object(), 0.07f, 0.8f);
    // The body sits 0.58 off the centre of a spinning parent, which carries it round in a circle.
    // Its nose points along x, at right angles to that offset, so it faces along its path.
    AddPlaneBody(kit::Spin(root.AddChild("Orbit"), 110), 0.85f, {0, 0.58f, 0});
}

void BuildTapEffect(SceneObject& root) {
    AtDepth(BallDepth::Praise, root.Add<ParticleSystem>(ParticleSettings{
                                   .bursts = {{14}},
                                   .shape = EmitShape::Circle,
                                   .radius = 0.3f,
                                   .lifetime = 0.45f,
                                   .speed = {3, 5},
                                   .drag = 4,
                                   .size = {0.35f, 0.6f},
                                   .sizeOverLife = {1, 1, 0},
                                   .colors = {kWhite, kit::kGold},
                                   .sprite = kit::Art("Spark"),
                               }));
}

FlyToTarget& BuildFlyingPlane(SceneObject& root) {
    AddPlaneBody(root, 1, Vec3(0));
    // The nose points to positive x, so an offset of -0.4 starts the trail at the tail.
    auto& trail = AtDepth(BallDepth::Effect, root.AddChild("Trail", {-0.4f, 0, 0}).Add<TrailRenderer>());
    trail.width = 0.22f;
    trail.lifetime = 0.4f;
    return root.Add<FlyToTarget>();
}

}  // namespace

PlaneCtr2048& AddPlanes(SceneObject& scene) {
    SceneObject& root = scene.AddChild("Planes");
    auto& planes = root.Add<PlaneCtr2048>();
    planes.m_plane = kit::Hidden(root.AddChild("Plane"));
    BuildWaitingPlane(*planes.m_plane);
    // A child of the waiting plane, so the sparks appear wherever that plane stands.
    planes.m_effPlane = kit::Hidden(planes.m_plane->AddChild("Tapped"));
    BuildTapEffect(*planes.m_effPlane);
    // Taken by reference, because the objects must be stored in the controller's own entries and
    // not in copies.
    for (PlaneGroupData& flight : planes.m_planeData) {
        flight.m_plane = BuildFlyingPlane(kit::Hidden(root.AddChild("Flight")));
        flight.m_targetUI = kit::Hidden(root.AddChild("Target"));
        SpriteRenderer& reticle =
            AddSprite(*flight.m_targetUI, "Reticle", kit::Art("2048Ball/Art/Reticle"), Vec2(1.4f), BallDepth::Effect);
        // Only the picture spins; the target object above it keeps its own rotation.
        kit::Spin(reticle.Object(), 160);
    }
    return planes;
}

}  // namespace yard

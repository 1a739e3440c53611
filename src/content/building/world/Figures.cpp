/*
 * Builds the worker and superman out of small jointed meshes, gives them their clips and registers
 * both as templates. An Outfit supplies colours and extras for the meshes, and BuildFigure hangs
 * the limbs on a "Body" child. The Motion tables describe movement as a few Sways, which MakeClip
 * turns into keys for paths such as "Body/ArmR". Those paths must match the names of the parts and
 * start from the object that carries the ClipPlayer.
 */
#include "building/data/BuildingDefine.h"
#include "building/entity/C3DBaseObject.h"
#include "content/building/world/WorldContent.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/BlobShadow.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Service.h"

namespace yard {
namespace {

constexpr Color kSkin = Rgb(0xffcfa3);
constexpr Color kDark = Rgb(0x3d2b3d);
constexpr Color kYellow = Rgb(0xffd21f);
constexpr Color kRed = Rgb(0xf5392f);
constexpr Color kBlue = Rgb(0x2f7bf5);
constexpr int kSides = 8;
constexpr float kHeadHeight = 0.64f;
constexpr float kSupermanScale = 1.7f;

struct Outfit {
    std::string_view name;
    Color shirt;
    Color trousers;
    Color boots;
    // Trunk calls this last, with the builder set to kSides; an extra that needs rounder shapes
    // sets its own number.
    void (*addExtras)(MeshBuilder& trunk);
};

void AddHardHatAndJetPack(MeshBuilder& trunk) {
    // The hat is wider than the head's radius of 0.18 and starts above its middle, so the skull
    // stays hidden under it.
    trunk.Sides(10).Lathe({{0.2f, 0}, {0.185f, 0.08f}, {0.12f, 0.16f}, {0, 0.19f}},
                          {.at = {0, kHeadHeight + 0.06f, -0.01f}, .euler = {-12, 0, 0}, .color = kYellow});
    trunk.Cylinder(0.215f, 0.025f, {.at = {0, kHeadHeight + 0.07f, 0.02f}, .euler = {-12, 0, 0}, .color = kYellow});
    // The trailing Sides is for the capsules below; a box has no use for it.
    trunk.Box({0.15f, 0.14f, 0.04f}, {.at = {0, 0.37f, 0.125f}, .color = kBlue}).Sides(6);
    for (const float side : {-1, 1})
        trunk.Capsule(0.06f, 0.24f, {.at = {side * 0.06f, 0.37f, -0.17f}, .color = Rgb(0xdfe6f5)});
}

void AddHairAndBadge(MeshBuilder& trunk) {
    trunk.Sphere(0.185f, {.at = {0, kHeadHeight + 0.045f, -0.035f}, .color = kDark});
    trunk.Sphere(0.07f, {.at = {0.03f, kHeadHeight + 0.16f, 0.11f}, .scale = {1.5f, 0.8f, 1}, .color = kDark});
    // A little wider than the trunk's widest ring of 0.15, so that the belt shows all round.
    trunk.Cylinder(0.152f, 0.04f, {.at = {0, 0.29f, 0}, .color = kYellow});
    trunk.Prism({{-0.01f, 0.08f},
                 {0.05f, 0.08f},
                 {0.015f, 0.02f},
                 {0.06f, 0.02f},
                 {-0.03f, -0.08f},
                 {-0.01f, -0.015f},
                 {-0.05f, -0.015f}},
                0.05f, 0, {.at = {0, 0.4f, 0.125f}, .color = kYellow});
}

constexpr Outfit kWorkerOutfit{"worker", Rgb(0xff7a2e), kBlue, Rgb(0x6b4028), AddHardHatAndJetPack};
constexpr Outfit kHeroOutfit{"superman", Rgb(0x8a4df5), Rgb(0x5c34c2), kYellow, AddHairAndBadge};

MeshPtr Trunk(const Outfit& outfit) {
    MeshBuilder trunk;
    // Trousers and shirt share the ring at height 0.3, which closes the waist.
    trunk.Sides(kSides).Lathe({{0, 0.16f}, {0.13f, 0.19f}, {0.15f, 0.3f}}, {.color = outfit.trousers});
    trunk.Lathe({{0.15f, 0.3f}, {0.14f, 0.43f}, {0.07f, 0.52f}}, {.color = outfit.shirt});
    trunk.Sides(10).Sphere(0.18f, {.at = {0, kHeadHeight, 0}, .color = kSkin});
    trunk.Sides(5).Sphere(0.035f, {.at = {0, kHeadHeight - 0.04f, 0.175f}, .color = Rgb(0xffa584)});
    for (const float side : {-1, 1})
        trunk.Box({0.035f, 0.06f, 0.03f}, {.at = {side * 0.07f, kHeadHeight, 0.155f}, .color = kDark});
    // The nose left the builder at 5 sides, so the number is set back before the extras add their
    // own shapes.
    outfit.addExtras(trunk.Sides(kSides));
    return trunk.Build();
}

// Limbs and the cape hang from their joints.
MeshPtr Arm(const Outfit& outfit) {
    MeshBuilder arm;
    // The origin is the shoulder. The sleeve reaches 0.02 above it, which keeps it joined to the
    // trunk as the arm turns.
    arm.Sides(6).Cylinder(0.048f, 0.18f, {.at = {0, -0.07f, 0}, .color = outfit.shirt});
    return arm.Sphere(0.06f, {.at = {0, -0.19f, 0}, .color = kSkin}).Build();
}

MeshPtr Leg(const Outfit& outfit) {
    MeshBuilder leg;
    leg.Box({0.1f, 0.17f, 0.1f}, {.at = {0, -0.07f, 0}, .color = outfit.trousers});
    // The sole ends 0.21 below the joint, and BuildFigure puts the joint at 0.21, so the figure
    // stands at height 0. Change both together.
    return leg.Box({0.115f, 0.07f, 0.17f}, {.at = {0, -0.175f, 0.025f}, .color = outfit.boots}).Build();
}

MeshPtr Cape(const Outfit&) {
    return MeshBuilder()
        .Prism({{-0.11f, 0}, {0.11f, 0}, {0.26f, -0.44f}, {0, -0.5f}, {-0.26f, -0.44f}}, 0.02f, 0, {.color = kRed})
        .Build();
}

SceneObject& AddPart(SceneObject& parent, const std::string& name, Vec3 joint, const Outfit& outfit,
                     MeshPtr (*make)(const Outfit&)) {
    const std::string path = "building/model/mesh/" + std::string(outfit.name) + "_" + name;
    SceneObject& part = parent.AddChild(name, joint);
    // The lambda holds the outfit by reference, so the outfit must outlive it; both outfits are
    // constants that last as long as the program. The path holds the outfit's name as well as the
    // part's, which keeps the two figures' meshes apart.
    part.Add<MeshRenderer>(Resources::Shared<Mesh>(path, [&outfit, make] { return make(outfit); }),
                           Material::Shared("Matte"));
    return part;
}

/// Answers the body, which carries the limbs.
SceneObject& BuildFigure(SceneObject& root, const Outfit& outfit) {
    // The limbs are children of the body and follow its lift and lean. The shadow belongs to the
    // root and stays on the ground while the body hovers.
    SceneObject& body = AddPart(root, "Body", Vec3(0), outfit, Trunk);
    AddPart(body, "ArmL", {-0.17f, 0.45f, 0}, outfit, Arm);
    AddPart(body, "ArmR", {0.17f, 0.45f, 0}, outfit, Arm);
    AddPart(body, "LegL", {-0.07f, 0.21f, 0}, outfit, Leg);
    AddPart(body, "LegR", {0.07f, 0.21f, 0}, outfit, Leg);
    root.Add<BlobShadow>(Vec2(0.75f), 0);
    return body;
}

/// Goes from `rest` to `rest + swing`, back through to `rest - swing` and so on, `cycles` times in the clip.
struct Sway {
    Vec3 rest{0};
    Vec3 swing{0};
    // At least 1, since Keys divides by it.
    int cycles = 1;

    std::vector<Clip::Key> Keys(float seconds) const {
        constexpr float kQuarters[] = {0, 1, 0, -1};
        std::vector<Clip::Key> keys;
        // Four quarters make a cycle, and one more key closes the last. One cycle over 2 seconds
        // gives keys at 0, 0.5, 1, 1.5 and 2, for rest, plus, rest, minus and rest. First and last
        // are equal, so a looping clip does not jump.
        for (int i = 0; i <= 4 * cycles; ++i) {
            keys.push_back(
                {seconds * i / (4 * cycles), rest + swing * kQuarters[i % 4], i % 2 ? Ease::OutSine : Ease::InSine});
        }
        return keys;
    }

    /// The same for the other side of the body, half a cycle later.
    constexpr Sway Mirrored() const {
        // A mirror across the body's middle keeps turns about x and reverses those about y and z.
        // The extra minus on the swing is the half cycle: a right leg swinging by 48 about x gives
        // a left leg swinging by -48, so one goes forward as the other goes back. Without a swing,
        // only the pose is mirrored.
        const Vec3 mirror(1, -1, -1);
        return {rest * mirror, -swing * mirror, cycles};
    }
};

/// Euler angles but for `lift`. A limb's negative x points it forward, and a right limb's positive z outward.
struct Motion {
    std::string_view clip;
    float seconds;
    WrapMode wrap = WrapMode::Loop;
    Sway lift;
    Sway body;
    Sway rightArm;
    /// Absent: the right arm, mirrored.
    std::optional<Sway> leftArm;
    // The left leg has no field of its own and is always the mirror of this one.
    Sway rightLeg;
    // Set for superman only; the worker has no "Body/Cape" for the keys to move.
    std::optional<Sway> cape;
};

// Rest and swing are equal, so the lift runs from 0 to 0.016 and never sinks below the ground.
constexpr Sway kBreathing{{0, 0.008f, 0}, {0, 0.008f, 0}};
// Two cycles to one of kStriding, a rise for each step. The negative swing makes the body dip
// first: 0.025, 0, 0.025, 0.05.
constexpr Sway kStepping{{0, 0.025f, 0}, {0, -0.025f, 0}, 2};
constexpr Sway kHovering{{0, 0.05f, 0}, {0, 0.04f, 0}};
constexpr Sway kArmAtRest{{0, 0, 14}, {5, 0, 0}};
// No swing, so both arms hold still under the load while the body moves.
constexpr Sway kArmCarrying{{-75, -8, 0}};
constexpr Sway kStriding{{}, {48, 0, 0}};
constexpr Sway kDangling{{22, 0, 4}, {16, 0, 0}, 2};
constexpr Sway kFist{{-140, 0, 12}};

// A part that is left out has the default Sway and still gets keys, all zero, so each clip sets
// the whole pose and nothing lingers from the one before. Only an absent left arm or cape is
// treated otherwise.
constexpr Motion kWorkerMotions[] = {
    {.clip = "worker_idle", .seconds = 2, .lift = kBreathing, .body = {{}, {0, 8, 0}}, .rightArm = kArmAtRest},
    {.clip = "worker_walk",
     .seconds = 1.05f,
     .lift = kStepping,
     .body = {{7, 0, 0}, {0, 8, 4}},
     .rightArm = {{0, 0, 14}, {-55, 0, 0}},
     .rightLeg = kStriding},
    {.clip = "worker_fly",
     .seconds = 1.4f,
     .lift = kHovering,
     .body = {{22, 0, 0}, {0, 0, 5}},
     .rightArm = {{20, 0, 60}, {0, 0, 12}},
     .rightLeg = kDangling},
    {.clip = "worker_Takeidle",
     .seconds = 2,
     .lift = kBreathing,
     .body = {{-5, 0, 0}, {0, 0, 2}},
     .rightArm = kArmCarrying},
    {.clip = "worker_Takewalk",
     .seconds = 1.05f,
     .lift = kStepping,
     .body = {{-4, 0, 0}, {0, 0, 4}},
     .rightArm = kArmCarrying,
     .rightLeg = kStriding},
    {.clip = "worker_Takefly",
     .seconds = 1.4f,
     .lift = kHovering,
     .body = {{6, 0, 0}, {0, 0, 3}},
     .rightArm = kArmCarrying,
     .rightLeg = kDangling},
    // Waving, and jumping for joy.
    {.clip = "worker_idle2",
     .seconds = 1.6f,
     .wrap = WrapMode::Once,
     .body = {{0, 0, 6}, {0, 0, 3}, 4},
     .rightArm = {{0, 0, 135}, {0, 0, 25}, 4},
     .leftArm = kArmAtRest.Mirrored()},
    {.clip = "worker_idle3",
     .seconds = 1.3f,
     .wrap = WrapMode::Once,
     .lift = {{0, 0.11f, 0}, {0, -0.11f, 0}, 3},
     .rightArm = {{0, 0, 130}, {0, 0, 15}, 3},
     .rightLeg = {{0, 0, 14}}},
};

constexpr Sway kBillowing{{35, 0, 0}, {14, 0, 5}, 2};

constexpr Motion kSupermanMotions[] = {
    {.clip = "superman_idle",
     .seconds = 1.8f,
     .lift = kHovering,
     .rightArm = {{0, 0, 35}},
     .rightLeg = {{10, 0, 2}, {6, 0, 0}},
     .cape = kBillowing},
    {.clip = "superman_fly2",
     .seconds = 0.8f,
     .lift = {{0, 0.3f, -0.3f}, {0, 0.02f, 0}},
     .body = {{52, 0, 0}, {0, 0, 4}},
     .rightArm = kFist,
     .leftArm = kArmAtRest.Mirrored(),
     .rightLeg = {{6, 0, 0}, {8, 0, 0}, 2},
     .cape = Sway{{16, 0, 0}, {9, 0, 0}, 4}},
    {.clip = "superman_take",
     .seconds = 0.6f,
     .lift = kHovering,
     .body = {{8, 0, 0}, {0, 20, 0}, 2},
     .rightArm = {{-100, 0, 10}, {65, 0, 0}, 2},
     .rightLeg = kDangling,
     .cape = kBillowing},
    {.clip = "superman_fly",
     .seconds = 1,
     .wrap = WrapMode::Once,
     .body = {{-6, 0, 0}, {0, 40, 0}},
     .rightArm = kFist,
     .leftArm = kArmAtRest.Mirrored(),
     .cape = Sway{{12, 0, 0}, {8, 0, 0}, 4}},
};

std::shared_ptr<Clip> MakeClip(const Motion& motion) {
    const float seconds = motion.seconds;
    auto clip = std::make_shared<Clip>(seconds, motion.wrap);
    clip->Position("Body", motion.lift.Keys(seconds))
        .Euler("Body", motion.body.Keys(seconds))
        .Euler("Body/ArmR", motion.rightArm.Keys(seconds))
        .Euler("Body/ArmL", motion.leftArm.value_or(motion.rightArm.Mirrored()).Keys(seconds))
        .Euler("Body/LegR", motion.rightLeg.Keys(seconds))
        .Euler("Body/LegL", motion.rightLeg.Mirrored().Keys(seconds));
    if (motion.cape) clip->Euler("Body/Cape", motion.cape->Keys(seconds));
    return clip;
}

// The clip's name serves both the player and the resource path. The lambdas refer to the motions,
// so the span must lie over lasting data, as both tables do.
void AddClips(SceneObject& root, std::span<const Motion> motions) {
    auto& player = root.Add<ClipPlayer>();
    for (const Motion& motion : motions) {
        const std::string name(motion.clip);
        player.AddClip(name,
                       Resources::Shared<Clip>("building/model/clip/" + name, [&motion] { return MakeClip(motion); }));
    }
}

/// All workers walk the same lines and wait on the same spot, so each figure stands a little beside its root.
Vec3 NextPlaceInCrowd() {
    struct Crowd {
        int made = 0;
    };
    constexpr int kPlaces = 12;
    constexpr float kRadius = 0.5f;
    constexpr float kSunflowerAngle = 137.5f;
    // The count is shared by all workers and wraps round: the thirteenth stands where the first
    // did.
    const auto place = static_cast<float>(Service<Crowd>().made++ % kPlaces);
    // The square root spreads the places evenly over the disc instead of crowding its middle: the
    // first lies 0.14 out and the twelfth 0.5. The angle sends neighbours in the count to
    // different sides.
    return FromEuler(kUp * (place * kSunflowerAngle)) * kRight * (kRadius * std::sqrt((place + 1) / kPlaces));
}

void BuildWorker(SceneObject& root) {
    // Only this child is moved aside, so the root's own position stays exact. The clips go on the
    // child too, as their paths begin at "Body".
    SceneObject& figure = root.AddChild(std::string(C3DBaseObject::kRootMount), NextPlaceInCrowd());
    // Bricks are stacked along the joint's -x, which this turns upwards.
    SceneObject& hands =
        BuildFigure(figure, kWorkerOutfit).AddChild(std::string(BuildingDefine::BRIKE_MOUNT), {-0.02f, 0.47f, 0.12f});
    hands.SetLocalEuler({0, 0, -90});
    AddClips(figure, kWorkerMotions);
}

void BuildSuperman(SceneObject& root) {
    SceneObject& body = BuildFigure(root, kHeroOutfit);
    AddPart(body, "Cape", {0, 0.5f, -0.12f}, kHeroOutfit, Cape);
    // Scaling the body enlarges its limbs and cape with it, but not the shadow or the distances in
    // `lift`, which are measured in the root's space. The clips key position and angles only, so
    // the scale lasts.
    body.SetLocalScale(kSupermanScale);
    AddClips(root, kSupermanMotions);
}

}  // namespace

void RegisterFigures() {
    RegisterTemplate("building/model/npc/worker_01", BuildWorker);
    RegisterTemplate("building/model/npc/superman_01", BuildSuperman);
}

}  // namespace yard

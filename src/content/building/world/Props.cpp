/*
 * Models each prop from a few simple solids in a MeshBuilder of its own and returns the built
 * mesh. The number given to Sides holds for the shapes that follow until it is set again, so the
 * order of calls matters, and a Sides at the end of a chain is meant for the next statement. Every
 * call builds a new mesh, so a caller that wants many copies should keep the pointer.
 */
#include "content/building/world/Props.h"

#include "engine/render/shapes/MeshBuilder.h"

namespace yard::props {
namespace {

constexpr Color kBark = Rgb(0x9a6238);
constexpr Color kStem = Rgb(0x3fae45);
constexpr Color kCoal = Rgb(0x453a5a);
constexpr Color kOrange = Rgb(0xff7a2e);

Color Lighter(Color color) {
    return Lerp(color, Rgb(0xffffd0), 0.22f);
}

// Degrees count from +z towards +x: 0 gives (0, y, radius) and 90 gives (radius, y, 0).
Vec3 Around(float degrees, float radius, float y) {
    return AngleAxis(degrees, kUp) * Vec3(0, y, radius);
}

}  // namespace

MeshPtr RoundTree(Color leaves) {
    MeshBuilder tree;
    tree.Sides(5).Lathe({{0.17f, 0}, {0.1f, 0.8f}}, {.color = kBark});
    // The crown reaches down to 0.63 and so hides the top of the trunk at 0.8. The smaller spheres
    // below it use the 8 sides set last.
    tree.Sides(10).Sphere(0.62f, {.at = {0, 1.25f, 0}, .color = Lighter(leaves)}).Sides(8);
    for (const float angle : {0, 120, 240}) tree.Sphere(0.42f, {.at = Around(angle, 0.4f, 0.92f), .color = leaves});
    return tree.Build();
}

MeshPtr Fir(Color needles, Color tips) {
    MeshBuilder fir;
    fir.Sides(5).Lathe({{0.13f, 0}, {0.11f, 0.4f}}, {.color = kBark}).Sides(8);
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers start at 0.3, 0.78 and 1.26 with scales 1, 0.78 and 0.56. Each is one unit high
        // before its scale, so the lowest ends at 1.3, well inside the next.
        const Vec3 foot(0, 0.3f + tier * 0.48f, 0), scale(1 - tier * 0.22f);
        fir.Lathe({{0.68f, 0}, {0.47f, 0.3f}}, {.at = foot, .scale = scale, .color = needles});
        // Starts on the ring where the needles end, so the two colours meet without a gap.
        fir.Lathe({{0.47f, 0.3f}, {0, 1}}, {.at = foot, .scale = scale, .color = tips});
    }
    return fir.Build();
}

MeshPtr Palm() {
    MeshBuilder palm;
    Vec3 top(0);
    for (int joint = 0; joint < 5; ++joint) {
        const Vec3 lean(0, 0, -5.0f * joint);
        palm.Sides(6).Lathe({{0.08f, 0}, {0.125f, 0.4f}},
                            {.at = top, .euler = lean, .color = joint % 2 ? kBark : Lighter(kBark)});
        // Follows the lean of the joint just made, so the trunk bends further with each. The step
        // is shorter than the joint's 0.4, which leaves no crack at the bends.
        top += FromEuler(lean) * kUp * 0.37f;
    }
    for (int frond = 0; frond < 7; ++frond) {
        const float angle = frond * 360.0f / 7;
        // The stretched sphere is 0.56 long to either side of a centre 0.46 out, so its inner end
        // passes through the crown. The tilt about x lets the outer end droop, by turns more and
        // less.
        palm.Sphere(0.2f, {.at = top + Around(angle, 0.46f, -0.06f),
                           .euler = {frond % 2 ? 26 : 12, angle, 0},
                           .scale = {1.1f, 0.35f, 2.8f},
                           .color = frond % 2 ? kStem : Rgb(0x62d24a)});
    }
    return palm.Sphere(0.16f, {.at = top - kUp * 0.1f, .color = Rgb(0x6b4028)}).Build();
}

MeshPtr Bush(Color leaves) {
    MeshBuilder bush;
    bush.Sides(8).Sphere(0.34f, {.at = {0, 0.2f, 0}, .color = Lighter(leaves)}).Sides(6);
    for (const float angle : {0, 160}) bush.Sphere(0.25f, {.at = Around(angle, 0.32f, 0.12f), .color = leaves});
    return bush.Build();
}

MeshPtr Flowers(Color petals) {
    MeshBuilder flowers;
    for (const float angle : {0, 110, 230}) {
        // The angle also sets the height, so the three heads stand at 0.14, 0.184 and about 0.23.
        const Vec3 head = Around(angle, 0.18f, 0.14f + angle / 2500);
        // The stem is measured down from the head, so it reaches the ground whatever the head's
        // height.
        flowers.Sides(3).Lathe({{0.025f, -head.y}, {0.015f, 0}}, {.at = head, .color = kStem});
        flowers.Sides(6).Disc(0.1f, {.at = head, .euler = {90, 0, 0}, .color = petals});
        flowers.Sides(4).Lathe({{0.045f, 0}, {0, 0.04f}}, {.at = head, .color = Rgb(0xffb81f)});
    }
    return flowers.Build();
}

MeshPtr Tuft(Color color) {
    MeshBuilder tuft;
    // The blades begin 0.05 below the origin, which hides their feet in the ground when they lean.
    for (const float lean : {-28, 0, 28})
        tuft.Sides(3).Lathe({{0.05f, -0.05f}, {0, 0.24f}}, {.euler = {0, 0, lean}, .color = color});
    return tuft.Build();
}

MeshPtr Rock(Color color) {
    MeshBuilder rock;
    rock.Sides(5).Sphere(0.32f, {.at = {0, 0.08f, 0}, .euler = {15, 0, 20}, .scale = {1.2f, 0.9f, 1}, .color = color});
    return rock.Sphere(0.17f, {.at = {0.38f, 0.03f, -0.15f}, .color = Lighter(color)}).Build();
}

MeshPtr Hill(Color color) {
    // One unit in radius, for callers to scale. The rim lies below 0, so the edge is buried in the
    // ground.
    return MeshBuilder()
        .Sides(20)
        .Lathe({{1, -0.25f}, {0.92f, 0.05f}, {0.75f, 0.3f}, {0.52f, 0.49f}, {0.27f, 0.6f}, {0, 0.63f}},
               {.color = color})
        .Build();
}

MeshPtr Mountain() {
    MeshBuilder mountain;
    // The y of each is the scale of the whole peak; x and z are where it stands.
    for (const Vec3 peak : {Vec3(0, 1, 0), Vec3(0.6f, 0.66f, 0.2f)}) {
        const Vec3 foot(peak.x, 0, peak.z), scale(peak.y);
        mountain.Sides(7).Lathe({{1, -0.2f}, {0.4f, 0.72f}}, {.at = foot, .scale = scale, .color = Rgb(0x8f94d9)});
        // The snow begins just below the rock's upper edge and slightly wider, so it covers the
        // seam.
        mountain.Lathe({{0.42f, 0.7f}, {0.08f, 1.2f}, {0, 1.23f}}, {.at = foot, .scale = scale});
    }
    return mountain.Build();
}

MeshPtr Cloud() {
    MeshBuilder cloud;
    cloud.Sides(12);
    // The first number is the offset along x, the second the radius. Every puff reaches below 0 by
    // only 0.15 of its radius, so the underside is nearly level.
    for (const Vec2 puff :
         {Vec2(0, 0.62f), Vec2(-0.7f, 0.44f), Vec2(0.68f, 0.48f), Vec2(1.2f, 0.3f), Vec2(-1.15f, 0.26f)}) {
        cloud.Sphere(puff.y, {.at = {puff.x, puff.y * 0.7f, 0}, .scale = {1.1f, 0.85f, 1}});
    }
    return cloud.Build();
}

MeshPtr Sheep() {
    MeshBuilder sheep;
    sheep.Sides(8).Sphere(0.24f, {.at = {0, 0.32f, 0}, .scale = {1, 0.9f, 1.3f}});
    sheep.Sides(6).Sphere(0.12f, {.at = {0, 0.38f, 0.33f}, .color = kCoal}).Sphere(0.09f, {.at = {0, 0.48f, 0.29f}});
    // Two pairs of angles that mirror each other across z, the direction in which the sheep faces.
    for (const float angle : {35, 145, 215, 325})
        sheep.Box({0.06f, 0.2f, 0.06f}, {.at = Around(angle, 0.18f, 0.08f), .color = kCoal});
    return sheep.Build();
}

MeshPtr Snowman() {
    MeshBuilder snowman;
    // The lowest ball sinks 0.06 into the ground, so that it rests on more than a point. The scarf
    // below covers the crease between the two balls.
    snowman.Sides(10).Sphere(0.3f, {.at = {0, 0.24f, 0}}).Sphere(0.21f, {.at = {0, 0.66f, 0}}).Sides(8);
    snowman.Cylinder(0.2f, 0.08f, {.at = {0, 0.51f, 0}, .color = Rgb(0xf2453d)});
    snowman.Lathe({{0.22f, 0}, {0.13f, 0.02f}, {0.14f, 0.2f}, {0, 0.2f}}, {.at = {0, 0.81f, 0}, .color = kCoal});
    // The turn about x tips the cone from pointing up to pointing out of the face, along +z.
    return snowman.Sides(4).Cone(0.05f, 0.2f, {.at = {0, 0.67f, 0.28f}, .euler = {90, 0, 0}, .color = kOrange}).Build();
}

MeshPtr Parasol(Color color) {
    MeshBuilder parasol;
    parasol.Sides(4).Cylinder(0.025f, 1, {.at = {0, 0.5f, 0}}).Sides(10);
    parasol.Lathe({{0.62f, 0.82f}, {0.45f, 0.97f}}, {.color = color}).Lathe({{0.45f, 0.97f}, {0.24f, 1.07f}});
    parasol.Lathe({{0.24f, 1.07f}, {0, 1.12f}}, {.color = color});
    return parasol.Box({0.45f, 0.03f, 0.9f}, {.at = {0.55f, 0, 0.1f}, .color = Lighter(color)}).Build();
}

MeshPtr Starfish() {
    std::vector<Vec2> outline = MeshBuilder::RegularPolygon(10, 0.17f);
    // Every second of the ten corners is drawn in to 0.45 of the radius, which leaves a star of
    // five points.
    for (std::size_t i = 0; i < outline.size(); i += 2) outline[i] *= 0.45f;
    return MeshBuilder().Prism(outline, 0.06f, 0, {.euler = {90, 0, 0}, .color = Rgb(0xff7d70)}).Build();
}

MeshPtr Sailboat(Color sail) {
    MeshBuilder boat;
    boat.Prism({{-0.55f, 0.2f}, {0.7f, 0.24f}, {0.42f, -0.1f}, {-0.45f, -0.1f}}, 0.42f, 0.06f, {.color = kBark});
    boat.Prism({{-0.03f, 0.32f}, {-0.55f, 0.32f}, {-0.03f, 1.35f}}, 0.03f);
    return boat.Prism({{0.04f, 0.32f}, {0.6f, 0.32f}, {0.04f, 1.15f}}, 0.03f, 0, {.color = sail}).Build();
}

MeshPtr Wave() {
    // The scale applies before the disc is laid flat, so 0.35 narrows it along z and the crest
    // runs along x. It lies 0.02 up to stay clear of the water's surface.
    return MeshBuilder()
        .Sides(8)
        .Disc(0.3f, {.at = {0, 0.02f, 0}, .euler = {90, 0, 0}, .scale = {1.3f, 0.35f, 1}, .color = Rgb(0xc8f6ff)})
        .Build();
}

MeshPtr Islet() {
    MeshBuilder islet;
    islet.Add(Hill(Rgb(0xffe3a1))->GetGeometry(), {.scale = {1.3f, 0.5f, 1.3f}});
    // The flattened hill is 0.315 high, so at 0.25 the foot of the palm is sunk in the sand.
    return islet.Add(Palm()->GetGeometry(), {.at = {0, 0.25f, 0}, .scale = Vec3(0.7f)}).Build();
}

MeshPtr Fence(Color color) {
    MeshBuilder fence;
    // Posts a quarter from the middle stay half a unit apart across panels set one unit apart, and
    // the rails of such panels meet end to end.
    for (const float x : {-0.25f, 0.25f}) fence.Box({0.09f, 0.42f, 0.07f}, {.at = {x, 0.18f, 0}, .color = color});
    for (const float y : {0.13f, 0.29f}) fence.Box({1, 0.06f, 0.04f}, {.at = {0, y, 0}, .color = color});
    return fence.Build();
}

MeshPtr TrafficCone() {
    MeshBuilder cone;
    cone.Sides(8).Box({0.26f, 0.04f, 0.26f}, {.at = {0, 0.02f, 0}, .color = kOrange});
    cone.Lathe({{0.11f, 0}, {0.02f, 0.34f}, {0, 0.34f}}, {.color = kOrange});
    // The band is about 0.007 wider than the cone at both heights; flush with it, the two surfaces
    // would flicker.
    return cone.Lathe({{0.08f, 0.14f}, {0.058f, 0.22f}}).Build();
}

}  // namespace yard::props

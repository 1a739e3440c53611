/*
 * Models five vehicles out of simple solids and registers a template for each. Every model starts
 * from Chassis, adds its body and cabin to the same MeshBuilder, and becomes a mesh with Build.
 * The ground is y = 0 and the middle of the vehicle is x = z = 0. When a template is filled,
 * RegisterVehicle's function asks Resources for the mesh by name, then adds a renderer and a
 * shadow fitted to its bounds.
 */
#include "content/building/world/WorldContent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/BlobShadow.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

constexpr Color kGlass = Rgb(0x9fe2ff);
constexpr Color kTyre = Rgb(0x3a3348);
constexpr Color kChrome = Rgb(0xe9ecf5);

/// Wheels, bumpers and lamps for a body of that width and length. Vehicles face +z.
MeshBuilder Chassis(Vec2 size, float wheelRadius) {
    MeshBuilder chassis;
    const Vec2 half = size / 2.0f;
    const float lampHeight = wheelRadius + 0.2f;
    for (const float side : {-1, 1}) {
        for (const float end : {-1, 1}) {
            // At a height of one radius the tyre just touches the ground. For the truck, 1 by 2.1
            // with radius 0.24, the front hubs are at x 0.45 either way and z 0.63.
            const Vec3 hub(side * (half.x - 0.05f), wheelRadius, end * half.y * 0.6f);
            chassis.Sides(10).Cylinder(wheelRadius, 0.16f, {.at = hub, .euler = {0, 0, 90}, .color = kTyre});
            // Slightly longer than the tyre, so the cap stands 0.01 out of it on either side
            // instead of being hidden inside.
            chassis.Sides(8).Cylinder(wheelRadius / 2, 0.18f, {.at = hub, .euler = {0, 0, 90}, .color = kChrome});
            chassis.Sides(6).Sphere(0.07f, {.at = {side * half.x * 0.6f, lampHeight, end * (half.y - 0.03f)},
                                            .color = end > 0 ? Rgb(0xfff6b8) : Rgb(0xff4038)});
        }
    }
    // One bar serves as both bumpers: it is 0.1 longer than the body and so shows 0.05 at each
    // end.
    chassis.BevelledBox({size.x - 0.06f, 0.1f, size.y + 0.1f}, 0.04f,
                        {.at = {0, wheelRadius + 0.04f, 0}, .color = kChrome});
    return chassis;
}

/// A rounded cabin with glass all round.
void AddCabin(MeshBuilder& vehicle, Vec3 size, Vec3 at, Color color) {
    // Two crossed boxes make the windows. The first is wider than the cabin and shows at the
    // sides; the second is longer and shows at front and back. Each stands only 0.005 out, enough
    // not to share a plane with the wall, and both stop short of the corners, which stay in the
    // cabin's colour as posts.
    const float glassHeight = size.y * 0.42f;
    const Place glass{.at = at + kUp * (size.y * 0.06f), .color = kGlass};
    vehicle.BevelledBox(size, 0.09f, {.at = at, .color = color});
    vehicle.Box({size.x + 0.01f, glassHeight, size.z - 0.22f}, glass)
        .Box({size.x - 0.2f, glassHeight, size.z + 0.01f}, glass);
}

/// The load is bound 0.71 above the ground, 0.19 behind the middle.
MeshPtr Truck() {
    constexpr Color kCab = Rgb(0xffc21f), kBed = Rgb(0x2f8df5);
    MeshBuilder truck = Chassis({1, 2.1f}, 0.24f);
    truck.BevelledBox({1, 0.36f, 0.68f}, 0.08f, {.at = {0, 0.48f, 0.73f}, .color = kCab});
    AddCabin(truck, {0.96f, 0.64f, 0.56f}, {0, 0.86f, 0.75f}, kCab);
    truck.Sphere(0.08f, {.at = {0, 1.2f, 0.75f}, .color = Rgb(0xff5a2e)});
    // Its top, 0.53 + 0.18, is the 0.71 at which the load is bound; change one and the other must
    // follow.
    truck.BevelledBox({0.96f, 0.36f, 1.48f}, 0.04f, {.at = {0, 0.53f, -0.29f}, .color = Rgb(0x2a63b8)});
    for (const float side : {-1, 1})
        truck.BevelledBox({0.08f, 0.32f, 1.5f}, 0.03f, {.at = {side * 0.48f, 0.72f, -0.29f}, .color = kBed});
    return truck.BevelledBox({1, 0.32f, 0.08f}, 0.03f, {.at = {0, 0.72f, -1.02f}, .color = kBed}).Build();
}

MeshPtr Bus() {
    constexpr Color kTop = Rgb(0xfff6df);
    MeshBuilder bus = Chassis({1, 2.3f}, 0.22f);
    bus.BevelledBox({1.02f, 0.46f, 2.3f}, 0.09f, {.at = {0, 0.48f, 0}, .color = Rgb(0x16bdb5)});
    AddCabin(bus, {0.98f, 0.66f, 2.24f}, {0, 0.88f, 0}, kTop);
    // Posts 1 wide against glass 0.99 wide, so they stand out of it and divide it into windows.
    for (const float z : {-0.52f, 0.0f, 0.52f}) bus.Box({1, 0.34f, 0.08f}, {.at = {0, 0.92f, z}, .color = kTop});
    return bus.BevelledBox({0.6f, 0.12f, 1.3f}, 0.05f, {.at = {0, 1.24f, -0.1f}, .color = Rgb(0xf9574a)}).Build();
}

// Returns the builder, not a mesh, so that a car can still get something on its roof.
MeshBuilder Car(Color paint, Color roof, float cabinLength, float cabinZ) {
    MeshBuilder car = Chassis({0.8f, 1.45f}, 0.17f);
    car.BevelledBox({0.8f, 0.32f, 1.45f}, 0.11f, {.at = {0, 0.37f, 0}, .color = paint});
    AddCabin(car, {0.7f, 0.42f, cabinLength}, {0, 0.63f, cabinZ}, roof);
    return car;
}

MeshPtr Runabout() {
    return Car(Rgb(0xf9483e), kWhite, 0.78f, -0.1f).Build();
}

MeshPtr Taxi() {
    constexpr Color kPaint = Rgb(0xffd21f);
    return Car(kPaint, kPaint, 0.8f, -0.05f)
        .BevelledBox({0.3f, 0.12f, 0.14f}, 0.03f, {.at = {0, 0.89f, -0.05f}})
        .Build();
}

MeshPtr SurfVan() {
    constexpr Color kPaint = Rgb(0x9a62f2);
    MeshBuilder van = Car(kPaint, kPaint, 1.05f, -0.17f);
    // A ball flattened into a board 0.4 wide, 0.1 thick and 1.36 long. Its underside, at 0.83,
    // sinks into the roof at 0.84, so no gap shows.
    return van.Sides(8)
        .Sphere(0.2f, {.at = {0, 0.88f, -0.15f}, .scale = {1, 0.25f, 3.4f}, .color = Rgb(0xffe36b)})
        .Build();
}

void RegisterVehicle(const std::string& name, MeshPtr (*make)()) {
    // Captures by value, because the function outlives this call and its `name`.
    RegisterTemplate("building/model/npc/" + name, [=](SceneObject& root) {
        const MeshPtr mesh = Resources::Shared<Mesh>("building/model/mesh/" + name, make);
        const Vec3 size = mesh->GetBounds().Size();
        root.Add<MeshRenderer>(mesh);
        // The shadow reaches 0.35 past the mesh on each side.
        root.Add<BlobShadow>(Vec2(size.x, size.z) + 0.7f);
    });
}

}  // namespace

void RegisterVehicles() {
    RegisterVehicle("truck_01", Truck);
    RegisterVehicle("bus_01", Bus);
    RegisterVehicle("car_01", Runabout);
    RegisterVehicle("car_02", Taxi);
    RegisterVehicle("car_03", SurfVan);
}

}  // namespace yard

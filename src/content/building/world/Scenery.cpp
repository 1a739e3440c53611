/*
 * Lays the ground, road, fence, horizon, props and clouds around one building. SceneryBuilder's
 * steps fill three kinds of MeshBuilder: the ground, the props' shade, and the standing props in
 * slices by direction; Build then turns each into a renderer. All chance comes from one seeded
 * source, so adding, removing or reordering a draw changes everything placed after it. Circles
 * taken by one scatter are remembered and keep later ones away.
 */
#include <algorithm>

#include "content/building/world/Landscape.h"
#include "content/building/world/Lot.h"
#include "content/building/world/Props.h"
#include "content/building/world/WorldContent.h"
#include "content/kit/Motion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Random.h"

namespace yard {
namespace {

/// Towards the first view's camera, which keeps the near horizon out of its picture.
constexpr Vec2 kWorldCenter{1.9f, -3.5f};
constexpr float kWorldRadius = 22;
constexpr float kHorizonRadius = 20.5f;
constexpr int kHorizonProps = 27;
constexpr int kClouds = 16;
constexpr int kPatches = 46;
/// The props are joined in slices around the building, so that those out of view are not drawn.
constexpr int kSlices = 16;
// Limits the search, so that a crowded landscape ends up with fewer props instead of looping for
// ever.
constexpr int kTriesPerProp = 12;
constexpr float kFlagstone = 0.5f;
constexpr Vec3 kFlat{90, 0, 0};
constexpr Color kShade = Rgb(0x2a2a66, 0.16f);

// The heights of the ground's layers; figures stand on the highest.
constexpr float kSeaLevel = -0.14f;
constexpr float kGroundLevel = -0.06f;
// Surfaces at the same height would flicker, so each layer has its own. Upwards from the land at
// -0.06 come the patches at -0.048, the lot's border at -0.036, its paving at -0.024, the
// flagstones at -0.018, the road at -0.012 and the slab under the building at 0.
constexpr float kLayerGap = 0.012f;

/// An ellipse on the ground, as x and z.
constexpr Vec2 kIslandCenter{0, -6};
constexpr Vec2 kIslandRadii{18, 12.6f};
constexpr float kFoam = 0.3f;
constexpr float kShallows = 1.6f;

Vec3 OnGround(Vec2 point, float y) {
    return {point.x, y, point.y};
}

class SceneryBuilder {
public:
    // The lot and the landscape are kept by reference and must outlive the builder.
    SceneryBuilder(const Lot& lot, const Rect& groundPlan, const Landscape& landscape, int seed)
        : m_lot(lot), m_groundPlan(groundPlan), m_landscape(landscape), m_dice(seed) {}

    void Build(SceneObject& root) {
        // From the top layer down, and drawn after all that stands on it, so that little is shaded twice.
        _LayRoad();
        _LayLot();
        _LayPatches();
        _LayLand();
        _FenceIn();
        _RaiseHorizon();
        for (const Landscape::Scatter& scatter : m_landscape.scatters) _Strew(scatter);

        const MaterialPtr matte = Material::Shared("Matte");
        // A clone, because the props are drawn with the shared material and must keep its queue.
        const MaterialPtr ground = matte->Clone();
        ground->SetRenderQueue(Material::kOpaqueQueue + 1);
        root.AddChild("Ground").Add<MeshRenderer>(m_ground.Build(), ground);
        root.AddChild("Shade").Add<MeshRenderer>(m_shade.Build(), Material::Shared("Transparent")).sortingOrder = -1;
        for (const MeshBuilder& slice : m_slices) root.AddChild("Props").Add<MeshRenderer>(slice.Build(), matte);
        _AddClouds(root.AddChild("Clouds"));
    }

private:
    void _Put(const MeshPtr& prop, const Place& place) {
        // The angle over a full turn lies between -0.5 and 0.5. Adding 1 keeps it positive, so the
        // cast rounds down and the remainder is a valid index. A prop straight along +z gives 1.25
        // * 16 = 20, which is slice 4.
        const int slice = int((std::atan2(place.at.z, place.at.x) / (2 * kPi) + 1) * kSlices) % kSlices;
        m_slices[slice].Add(prop->GetGeometry(), place);
    }

    // The list must not be empty.
    const MeshPtr& _OneOf(const std::vector<MeshPtr>& props) { return props[m_dice.Int(0, int(props.size()))]; }

    Vec2 _PointAround(Between distance) {
        const float angle = m_dice.Float(0, 2 * kPi);
        // The distance is drawn evenly, not the area, so places are denser near the building.
        return Vec2(std::cos(angle), std::sin(angle)) * m_dice.Float(distance.min, distance.max);
    }

    /// Negative out at sea.
    float _DistanceInland(Vec2 point) const {
        if (!m_landscape.sea) return kWorldRadius - glm::distance(point, kWorldCenter);
        // The ellipse is measured as a unit circle and scaled back by its shorter radius. That is
        // exact along z and too small along x: one unit inside the island's end in x counts as
        // 0.7, so props keep a wider margin there.
        return (1 - glm::length((point - kIslandCenter) / kIslandRadii)) * kIslandRadii.y;
    }

    /// The paved ground: the building's footprint and the workers' yard.
    Rect _Paving() const {
        // The yard is set off to the right, where the first view has its middle, so the right edge
        // may have to reach further than the building. A lot with halves of 2 has Yard(2.2).x at
        // about 3.64, against 2.5 for the building.
        const float halfWidth = std::max(m_lot.half.x + 0.5f, m_lot.Yard(2.2f).x);
        // The front edge is the middle of the road. The road lies higher and covers the overlap,
        // so no strip of land shows between them.
        return {{-m_lot.half.x - 0.5f, m_lot.RoadZ()}, {halfWidth, m_lot.half.y + 0.5f}};
    }

    void _Ellipse(Vec2 center, Vec2 radii, float y, Color color, int sides) {
        m_ground.Sides(sides).Disc(1, {.at = OnGround(center, y), .euler = kFlat, .scale = {radii, 1}, .color = color});
    }

    void _Slab(Rect rect, float rounding, float y, Color color) {
        const std::vector<Vec2> corners{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
        // The prism is centred on sea level and made twice as thick as its top is high, so its
        // upper face comes out at `y`: for 0 it reaches from -0.28 to 0. `y` must be above the
        // sea.
        m_ground.Prism(rounding > 0 ? MeshBuilder::Rounded(corners, rounding, 5) : corners, 2 * (y - kSeaLevel), 0,
                       {.at = kUp * kSeaLevel, .euler = kFlat, .color = color});
    }

    void _LayLand() {
        constexpr int kSides = 64;
        const std::optional<Color>& sea = m_landscape.sea;
        if (!sea) return _Ellipse(kWorldCenter, Vec2(kWorldRadius), kGroundLevel, m_landscape.ground, kSides);
        // Each ring below is wider and lower than the one before, so just its rim shows: 0.3 of
        // foam, then 1.3 of shallows, then open sea to one unit beyond the world's radius.
        _Ellipse(kIslandCenter, kIslandRadii, kGroundLevel, m_landscape.ground, kSides);
        _Ellipse(kIslandCenter, kIslandRadii + kFoam, kSeaLevel + kLayerGap, kWhite, kSides);
        _Ellipse(kIslandCenter, kIslandRadii + kShallows, kSeaLevel, Lerp(*sea, Rgb(0x9dffe8), 0.55f), kSides);
        _Ellipse(kWorldCenter, Vec2(kWorldRadius + 1), kSeaLevel - kLayerGap, *sea, kSides);
    }

    void _LayPatches() {
        for (int i = 0; i < kPatches; ++i) {
            const Vec2 center = _PointAround({5, 15});
            const float radius = m_dice.Float(0.5f, 1.3f);
            // The longer radius is 1.3 times `radius`, so twice that keeps the whole patch on
            // land. A refused patch is not tried again, so there may be fewer than kPatches.
            if (_DistanceInland(center) < 2 * radius) continue;
            _Ellipse(center, {radius * 1.3f, radius}, kGroundLevel + kLayerGap, m_landscape.patches, 18);
        }
    }

    void _LayLot() {
        const Rect paving = _Paving();
        _Slab({m_groundPlan.min - 0.2f, m_groundPlan.max + 0.2f}, 0.3f, 0, m_landscape.paving * Rgb(0xcdbfc0));
        _LayFlagstones(paving);
        _Slab(paving, 0.8f, -2 * kLayerGap, m_landscape.paving);
        // Wider by 0.14 and one layer lower, so it shows as a border around the paving.
        _Slab({paving.min - 0.14f, paving.max + 0.14f}, 0.9f, -3 * kLayerGap, m_landscape.paving * Rgb(0xd9cfc9));
    }

    void _LayFlagstones(const Rect& paving) {
        // Leaves a margin of at least 0.25 on every side, clear of the rounded corners' edge.
        // Paving of 6.1 by 7.3 takes 11 by 13 stones.
        const IVec2 count((paving.Size() - 0.5f) / kFlagstone);
        for (int i = 0; i < count.x * count.y; ++i) {
            const IVec2 stone(i % count.x, i / count.x);
            // Every second square is left out, and the slab below shows there as the other colour
            // of the chequer.
            if ((stone.x + stone.y) % 2) continue;
            // Counting from the middle stone keeps the grid centred: 11 stones run from -5 to 5
            // steps.
            const Vec2 middle = paving.Center() + (Vec2(stone) - Vec2(count - 1) / 2.0f) * kFlagstone;
            m_ground.Quad(Vec2(kFlagstone), {.at = OnGround(middle, -1.5f * kLayerGap),
                                             .euler = kFlat,
                                             .color = m_landscape.paving * Rgb(0xf3eeec)});
        }
    }

    void _FenceIn() {
        const Rect paving = _Paving();
        const MeshPtr cone = props::TrafficCone();
        for (const Vec3 offset : {Vec3(1, 0, 0.3f), Vec3(0.95f, 0, -0.45f)}) _Put(cone, {.at = m_lot.Pile() + offset});

        const MeshPtr fence = props::Fence(m_landscape.fence);
        const float roadside = m_lot.RoadZ() + Lot::kRoadWidth / 2 + 0.45f;
        // Panels are one unit long and are placed by their middles, from -10.5 to 10.5, so 22 of
        // them fill the road from tunnel to tunnel.
        for (float x = 0.5f - Lot::kTunnelX; x < Lot::kTunnelX; ++x) {
            // Mirrors the near fence across the middle of the road.
            _Put(fence, {.at = {x, 0, 2 * m_lot.RoadZ() - roadside}});
            // The near side stays open along the paving, so that the yard meets the road. The half
            // unit is half a panel, so no panel reaches into the opening.
            if (x < paving.min.x - 0.5f || x > paving.max.x + 0.5f) _Put(fence, {.at = {x, 0, roadside}});
        }
    }

    void _LayRoad() {
        // The road runs one unit past the tunnel mouths, so its ends are hidden inside.
        const float z = m_lot.RoadZ(), half = Lot::kRoadWidth / 2, end = Lot::kTunnelX + 1;
        _Slab({{-end, z - half}, {end, z + half}}, 0, -kLayerGap, m_landscape.road);
        for (const float side : {-1, 1}) {
            m_ground.Box({2 * end, 0.1f, 0.16f}, {.at = {0, -0.02f, z + side * half}, .color = Rgb(0xf5f2fa)});
            _BoreTunnel(side);
        }
        for (float x = -Lot::kTunnelX; x < Lot::kTunnelX; x += 1.2f) {
            m_ground.Quad({0.6f, 0.09f}, {.at = {x, 0, z}, .euler = kFlat, .color = Rgb(0xfff6df)});
        }
    }

    void _BoreTunnel(float side) {
        const auto arch = [](float halfWidth, float height, float depth, Color color) {
            std::vector<Vec2> outline = MeshBuilder::Rounded(
                {{-halfWidth, -height}, {halfWidth, -height}, {halfWidth, height}, {-halfWidth, height}}, 1, 5);
            // Pulls the lower half of the outline up to about sea level and so makes the rounded
            // box an arch with a flat foot. The hundredth of the old height keeps corners of
            // different heights from falling together: -2 becomes -0.16, while 2 stays.
            for (Vec2& point : outline) point.y = std::max(point.y, kSeaLevel + point.y / 100);
            return MeshBuilder().Prism(outline, depth, 0, {.euler = {0, 90, 0}, .color = color}).Build();
        };
        const Vec3 middle(side * (Lot::kTunnelX + 1.5f), 0, m_lot.RoadZ());
        _Put(arch(1.6f, 2, 2.96f, Rgb(0xcfcbe0)), {.at = middle});
        // The dark arch is smaller but 0.04 deeper, so it stands 0.02 out of the pale one at each
        // end and looks like the opening.
        _Put(arch(1.25f, 1.65f, 3, Rgb(0x2e2742)), {.at = middle});
        // The hill starts about where the tunnel does, at 11 along x, and covers the rest of it.
        _Put(props::Hill(m_landscape.hills), {.at = middle + kRight * (side * 1.9f), .scale = {3.4f, 4.8f, 4.4f}});
    }

    void _RaiseHorizon() {
        // Must come before the draw below, which needs at least one mesh.
        if (m_landscape.horizon.empty()) return;
        for (const Vec2 point : MeshBuilder::RegularPolygon(kHorizonProps, kHorizonRadius, m_dice.Float(0, 360))) {
            // The factor moves each hill in or out by up to 6 in 100; at most that is 21.7 from
            // the centre, still on the land's radius of 22.
            _Put(_OneOf(m_landscape.horizon), {.at = OnGround(kWorldCenter + point * m_dice.Float(0.94f, 1.06f), 0),
                                               .euler = kUp * m_dice.Float(0, 360),
                                               .scale = {3.6f, m_dice.Float(2, 3.6f), 3.6f}});
        }
    }

    bool _IsFree(Vec2 point, float room, float height, Landscape::Where where) const {
        const float inland = _DistanceInland(point);
        // Both margins grow with the prop's room: a land prop keeps 0.3 more from the shore, a
        // water prop 0.6 more on the other side of it.
        if (where == Landscape::Where::Land ? inland < room + 0.3f : inland > -room - 0.6f) return false;
        const Rect paving = _Paving();
        if (Rect{paving.min - room - 0.3f, paving.max + room + 0.3f}.Contains(point)) return false;
        // In front of the road only what is too low to hide the traffic.
        const float beyondRoad = point.y - m_lot.RoadZ();
        // Height counts by its square. A prop 2 high with room 0.7 must stand 4.9 from the middle
        // of the road if it is in front, but 2.5 if behind; one 0.3 high needs hardly more in
        // front than behind.
        const float clearance = Lot::kRoadWidth / 2 + 0.6f + room + (beyondRoad < 0 ? height * height * 0.6f : 0);
        if (std::abs(beyondRoad) < clearance) return false;
        // A prop without room still has to keep out of the circles of others.
        return std::ranges::none_of(m_taken,
                                    [&](Vec3 taken) { return glm::distance(point, Vec2(taken)) < room + taken.z; });
    }

    void _Strew(const Landscape::Scatter& scatter) {
        const bool isOnLand = scatter.where == Landscape::Where::Land;
        // Each failure costs a try: 46 trees have 552 tries, and the loop ends early once all
        // stand.
        for (int tries = scatter.count * kTriesPerProp, left = scatter.count; tries > 0 && left > 0; --tries) {
            const MeshPtr& prop = _OneOf(scatter.props);
            const Vec2 point = _PointAround(scatter.distance);
            const float scale = m_dice.Float(scatter.scale.min, scatter.scale.max), room = scatter.room * scale;
            if (!_IsFree(point, room, prop->GetBounds().max.y * scale, scatter.where)) continue;
            --left;
            // Props at sea turn within 40 degrees, so that boats and waves all face much the same
            // way.
            _Put(prop, {.at = OnGround(point, isOnLand ? kGroundLevel : kSeaLevel),
                        .euler = kUp * (isOnLand ? m_dice.Float(0, 360) : m_dice.Float(-40, 0)),
                        .scale = Vec3(scale)});
            // Props without room leave no circle, so they may stand among each other and the check
            // above stays short.
            if (room > 0) m_taken.emplace_back(point, room);
            if (room == 0 || !isOnLand) continue;
            // Shifted along x and z as if lit from the other side, and at height 0, clear of the
            // land and its patches.
            m_shade.Sides(14).Disc(room, {.at = OnGround(point + room * 0.2f, 0), .euler = kFlat, .color = kShade});
        }
    }

    /// The camera looks down, so the clouds that it sees beyond the world's edge are hardly above the ground.
    void _AddClouds(SceneObject& sky) {
        const MeshPtr cloud = props::Cloud();
        // One material for all the clouds, but not a shared one, since its emission and gloss are
        // changed here.
        const MaterialPtr material = Material::Make("Lit");
        material->SetColor("_EmissionColor", Rgb(0x30303a));
        material->SetFloat("_Gloss", 0);
        for (int i = 0; i < kClouds; ++i) {
            // Clouds stand at even steps of 22.5 degrees, 36 from the middle. Every second one is
            // 3.5 higher, which makes two loose rows.
            const Vec3 turn = kUp * (360.0f * i / kClouds);
            SceneObject& object =
                sky.AddChild("Cloud", FromEuler(turn) * Vec3(0, m_dice.Float(0, 2.5f) + i % 2 * 3.5f, 36));
            // The same turn as its position, so each cloud shows its broad side to the middle.
            object.SetLocalEuler(turn);
            object.SetLocalScale(m_dice.Float(1.5f, 2.3f));
            object.Add<MeshRenderer>(cloud, material);
            kit::Bob(object, 0.25f, m_dice.Float(6, 10));
        }
    }

    const Lot& m_lot;
    Rect m_groundPlan;
    const Landscape& m_landscape;
    RandomSource m_dice;
    MeshBuilder m_ground;
    MeshBuilder m_shade;
    std::array<MeshBuilder, kSlices> m_slices;
    /// Circles on the ground: x, z and radius.
    std::vector<Vec3> m_taken;
};

}  // namespace

void BuildScenery(SceneObject& root, const Lot& lot, const Rect& groundPlan, const Landscape& landscape, int seed) {
    // The builder lives for this statement only; what remains are the children it gave the root.
    SceneryBuilder(lot, groundPlan, landscape, seed).Build(root);
    if (!landscape.snows) return;
    // The box is 14 high around a centre at 7, so flakes start anywhere from the ground up to 14.
    // At 50 a second, each lasting 3 to 5, about 200 are in the air, and the alpha fades them in
    // and out.
    root.AddChild("Snow", {0, 7, 0})
        .Add<ParticleSystem>(ParticleSettings{.loops = true,
                                              .rate = 50,
                                              .shape = EmitShape::Box,
                                              .boxSize = {18, 14, 18},
                                              .lifetime = {3, 5},
                                              .speed = {-1, -0.6f},
                                              .size = {0.07f, 0.13f},
                                              .alphaOverLife = {0, 1, 1, 1, 0}});
}

}  // namespace yard

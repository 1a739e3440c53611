/*
 * Times drawn frames of small made-up scenes. The cube benchmarks share a block of 20 x 50 x 20
 * unit cubes centred on the origin, drawn as a ready-made shell, as cubes gathered by
 * MergedMeshes, or with one more cube every frame, so their times can be compared. Other scenes
 * cover balls with particles and a texture that changes every frame. Each benchmark creates its
 * TestApp before any scene object, and draws untimed before its loop starts.
 */
#include <benchmark/benchmark.h>

#include "FrameTimes.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/shapes/MergedMeshes.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/scene/SceneObject.h"
#include "support/TestApp.h"

namespace yard {
namespace {

constexpr glm::ivec3 kBlock{20, 50, 20};
constexpr int kCubeCount = kBlock.x * kBlock.y * kBlock.z;

// Fills x first, then z, then y, with 400 cubes to a layer: index 0 lies at (-9.5, -24.5, -9.5)
// and index 421 at (-8.5, -23.5, -8.5). The layer isn't wrapped, so indices from 20,000 on go on
// top of the block.
Vec3 CubePosition(int index) {
    return Vec3(index % kBlock.x, index / (kBlock.x * kBlock.z), index / kBlock.x % kBlock.z) - Vec3(kBlock - 1) / 2.0f;
}

void AddCamera(Vec3 position, bool smoothsEdges) {
    SceneObject& object = SceneObject::Create("Camera");
    object.SetPosition(position);
    object.LookAt(Vec3(0));
    Camera& camera = object.Add<Camera>();
    camera.backdrop = Backdrop::Sky;
    camera.smoothsEdges = smoothsEdges;
}

/// The benchmark's argument says whether edges are smoothed.
SceneObject& MakeSite(const benchmark::State& state) {
    AddCamera({35, 25, -45}, state.range(0));
    return SceneObject::Create("Site");
}

// Each cube is a scene object with a renderer of its own, though all share one mesh and material.
void AddCube(MergedMeshes& merged, const MeshPtr& cube, int index) {
    SceneObject& object = merged.Object().AddChild("Cube", CubePosition(index));
    object.Add<MeshRenderer>(cube, Material::Shared("Matte"));
    merged.Add(object);
}

MergedMeshes& MakeStandingCubes(const benchmark::State& state, const MeshPtr& cube) {
    auto& merged = MakeSite(state).Add<MergedMeshes>();
    for (int i = 0; i < kCubeCount; ++i) AddCube(merged, cube, i);
    return merged;
}

// `change` runs inside the timed loop, so its cost is part of the frame; left empty, it is
// skipped. The frames before the loop keep first-time work out of the result.
void TimeFrames(benchmark::State& state, TestApp& app, const std::function<void()>& change = {}) {
    app.Frames(2);
    DrawFrame();
    for (auto _ : state) {
        if (change) change();
        app.Frames();
        DrawFrame();
    }
}

void WithAndWithoutSmoothing(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("smooth")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

/// The yardstick for standing cubes: their outer faces as one ready-made mesh.
void DrawBareMergedMesh(benchmark::State& state) {
    TestApp app;
    const MeshPtr cube = MeshBuilder().Box(Vec3(1)).Build();
    Geometry outside;
    for (int i = 0; i < kCubeCount; ++i) {
        // Relies on the box storing its vertices face by face, four to a face.
        for (std::size_t first = 0; first < cube->GetGeometry().vertices.size(); first += 4) {
            const auto face = std::span(cube->GetGeometry().vertices).subspan(first, 4);
            // The normal is one unit long, as is a cube, so this is the centre of the cube that
            // would touch this face. For cube 0 the face towards -x gives x = -10.5, outside the
            // limit of 10, and is kept; the one towards +x gives -8.5 and is dropped. Of 120,000
            // faces 4,800 remain.
            const Vec3 neighbour = CubePosition(i) + face[0].normal;
            if (glm::all(glm::lessThan(glm::abs(neighbour), Vec3(kBlock) / 2.0f))) continue;
            // The box is built around the origin, so the vertices just appended are moved to their
            // cube's place.
            for (Vertex& vertex : outside.Append(face, kQuadIndices)) vertex.position += CubePosition(i);
        }
    }
    MakeSite(state).Add<MeshRenderer>(std::make_shared<Mesh>(outside), Material::Shared("Matte"));
    TimeFrames(state, app);
}
BENCHMARK(DrawBareMergedMesh)->Apply(WithAndWithoutSmoothing);

void DrawStandingCubes(benchmark::State& state) {
    TestApp app;
    MakeStandingCubes(state, MeshBuilder().Box(Vec3(1)).Build());
    TimeFrames(state, app);
}
BENCHMARK(DrawStandingCubes)->Apply(WithAndWithoutSmoothing);

void DrawStandingCubesAddingOneAFrame(benchmark::State& state) {
    TestApp app;
    const MeshPtr cube = MeshBuilder().Box(Vec3(1)).Build();
    MergedMeshes& merged = MakeStandingCubes(state, cube);
    // The counter lives in the lambda and starts at 20,000, so the first new cube lands at (-9.5,
    // 25.5, -9.5), on top of the block, and none overlaps another.
    TimeFrames(state, app, [&, next = kCubeCount]() mutable { AddCube(merged, cube, next++); });
}
BENCHMARK(DrawStandingCubesAddingOneAFrame)->Apply(WithAndWithoutSmoothing);

void DrawSixtyBallsAndSparks(benchmark::State& state) {
    TestApp app;
    AddCamera({0, 0, -12}, state.range(0));
    SceneObject& root = SceneObject::Create("Tube");
    const MeshPtr ball = MeshBuilder().Sphere(0.5f).Build();
    for (int i = 0; i < 60; ++i) root.AddChild("Ball", {i % 6 - 2.5f, i / 6 - 5, 0}).Add<MeshRenderer>(ball);
    root.Add<ParticleSystem>(ParticleSettings{.loops = true, .rate = 200, .speed = {2, 5}, .size = 0.2f});
    TimeFrames(state, app);
}
BENCHMARK(DrawSixtyBallsAndSparks)->Apply(WithAndWithoutSmoothing);

/// A glyph page of 1024 x 1024 on screen gains a character of 40 rows every frame, marked as a change of those rows
/// alone or of the whole page.
void DrawGlyphPageGainingACharacter(benchmark::State& state) {
    TestApp app;
    AddCamera({0, 0, -12}, false);
    constexpr int kSide = 1024, kRows = 40;
    const auto page = std::make_shared<Texture>(IVec2(kSide), WithAlpha(kWhite, 0));
    SceneObject::Create("Label").Add<SpriteRenderer>(std::make_shared<Sprite>(page), Vec2(8));
    int frame = 0;
    const bool marksRows = state.range(0);
    TimeEachFrame(state, [&] {
        // Moves down 40 rows a frame and wraps at 984: frame 24 starts at row 960, frame 25 at row
        // 16. The start never exceeds 983, so the 40 rows always fit in the page.
        const int first = frame++ * kRows % (kSide - kRows);
        // Both branches yield the same 40,960 pixels, so the writes below cost the same either
        // way.
        const std::span<Pixel> rows = marksRows ? page->EditRows(first, kRows)
                                                : page->EditPixels().subspan(std::size_t(first) * kSide, kRows * kSide);
        // The value depends on the frame too, so rows visited again get new contents; the cast
        // keeps the low eight bits.
        for (std::size_t i = 0; i < rows.size(); i += 7) rows[i].a = std::uint8_t(frame + i);
        app.Frames();
        DrawFrame();
    });
}
BENCHMARK(DrawGlyphPageGainingACharacter)
    ->ArgName("rows")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yard

#include <benchmark/benchmark.h>

#include "FrameTimes.h"
#include "engine/render/Display.h"
#include "engine/render/shapes/MergedMeshes.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "support/BuildingGame.h"

namespace yard {
namespace {

constexpr int kBlockElements = 24'000;
constexpr int kFramesTimed = 3600;
constexpr int kFramesDrawn = 400;
constexpr int kFramesSmoothed = 150;
constexpr int kLargestBuilding = 9;

/// With the most workers, all of them off the bus.
struct BusySite : BuildingGame {
    BusySite(int building, int blockOf, int progress)
        : BuildingGame({building, blockOf, progress, SiteSetup::kHighest, SiteSetup::kHighest}) {
        WaitUntilEntered();
        WaitUntil([] { return World().GetWorkersCount() == World().workerManager().GetWorkerCapacity(); }, 60);
    }
};

/// With the elements placed meanwhile.
template <class Frame>
void TimeSiteFrames(benchmark::State& state, Frame frame) {
    const int progressBefore = BuildingRecord().currentBuildingProgress;
    TimeEachFrame(state, frame);
    state.counters["placed"] = BuildingRecord().currentBuildingProgress - progressBefore;
}

void DrawSite(benchmark::State& state, BusySite& site) {
    TimeSiteFrames(state, [&] {
        site.Frames();
        DrawFrame();
    });
}

void AsDrawnFrames(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kFramesDrawn)->UseRealTime()->Unit(benchmark::kMillisecond);
}

void BuildingSiteUpdate(benchmark::State& state) {
    BusySite site(kLargestBuilding, kBlockElements, static_cast<int>(state.range(0)));
    TimeSiteFrames(state, [&] { site.Frames(); });
}
BENCHMARK(BuildingSiteUpdate)
    ->ArgName("standing")
    ->Arg(200)
    ->Arg(20'000)
    ->Iterations(kFramesTimed)
    ->Unit(benchmark::kMicrosecond);

/// The whole frame: scenery, workers, effects and windows around 20,000 cubes.
void BuildingSiteDrawn(benchmark::State& state) {
    BusySite site(kLargestBuilding, kBlockElements, 20'000);
    DrawSite(state, site);
}
BENCHMARK(BuildingSiteDrawn)->Apply(AsDrawnFrames);

/// The yardsticks: the same cubes through the same camera and nothing else, as one mesh of whole cubes or, with
/// `culled`, without the faces that they press against each other.
void BuildingSiteBareCubes(benchmark::State& state) {
    BusySite site(kLargestBuilding, kBlockElements, 20'000);
    const auto& cubes = site.Standing(kLargestBuilding);
    SceneObject& building = *cubes.front()->Parent();
    for (SceneObject* root : std::vector(RootObjects())) {
        for (Drawable* drawable : root->GetAllInChildren<Drawable>()) drawable->SetEnabled(false);
    }
    if (state.range(0)) {
        building.Get<MergedMeshes>()->SetEnabled(true);
    } else {
        const auto& brick = *cubes.front()->GetInChildren<MeshRenderer>();
        const Vec3 lift = brick.Object().Position() - cubes.front()->Position();
        MeshBuilder whole;
        for (const SceneObject* cube : cubes) {
            whole.Add(brick.mesh->GetGeometry(),
                      {.at = cube->LocalPosition() + lift, .scale = brick.Object().WorldScale()});
        }
        building.Add<MeshRenderer>(whole.Build(), brick.SharedMaterial());
    }
    TimeSiteFrames(state, DrawFrame);
}
BENCHMARK(BuildingSiteBareCubes)->ArgName("culled")->Arg(0)->Arg(1)->Apply(AsDrawnFrames);

void BuildingSiteLargestShipped(benchmark::State& state) {
    BusySite site(kLargestBuilding, 0, -300);
    DrawSite(state, site);
}
BENCHMARK(BuildingSiteLargestShipped)->Apply(AsDrawnFrames);

/// The largest shipped building's frames drawn with smoothed edges and without, for their ratio.
void BuildingSiteSmoothing(benchmark::State& state) {
    BusySite site(kLargestBuilding, 0, -300);
    TimeSmoothing(state, "building", [&] { site.Frames(); });
}
BENCHMARK(BuildingSiteSmoothing)->Iterations(kFramesSmoothed)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yard

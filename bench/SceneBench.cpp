/*
 * Times app frames, without drawing, for 200 and 20,000 objects whose component adds no behaviour.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/SceneObject.h"
#include "support/TestApp.h"

namespace yard {
namespace {

struct Idle : Component {};

void UpdateWithIdleObjects(benchmark::State& state) {
    TestApp app;
    SceneObject& root = SceneObject::Create("Root");
    for (int i = 0; i < state.range(0); ++i) root.AddChild("Idle").Add<Idle>();
    // Keeps the objects' first frames out of the timing.
    app.Frames(5);
    for (auto _ : state) app.Frames();
}
BENCHMARK(UpdateWithIdleObjects)->Arg(200)->Arg(20'000);

}  // namespace
}  // namespace yard

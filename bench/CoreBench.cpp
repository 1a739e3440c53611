/*
 * Times a few core services and checks that they stay off the heap in steady use. Each benchmark
 * sets up a TestApp and one service, then hands one complete round of use to
 * MeasureWithoutAllocating. That runs the round once untimed, then counts allocations around every
 * timed round and turns a non-zero total into a benchmark error.
 */
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "core/GameEngine.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/timing/HashWheelTimer.h"
#include "engine/system/Time.h"
#include "support/TestApp.h"

namespace yard {
namespace {

struct Listener : Tracked {
    void OnHeight(const ComplexParamBase* param) { sum += param->As<float>().p1; }
    void OnTask(int customData) { sum += static_cast<float>(customData); }

    float sum = 0;
};

/// Times `step` once warm, and fails when it allocates.
template <class Step>
void MeasureWithoutAllocating(benchmark::State& state, Step step) {
    step();
    std::size_t allocations = 0;
    for (auto _ : state) {
        // The counter belongs to this thread, so allocations that a step causes on another thread
        // are not seen.
        const std::size_t before = AllocationCount();
        step();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) state.SkipWithError("allocates when warm");
}

void GlobalDispatch(benchmark::State& state) {
    TestApp app;
    Listener listener;
    auto& bus = GlobalEventDispatcher::instance();
    // Registered outside the measured step, so that only the dispatch is timed and counted.
    bus.addEventListener(GlobalEvents::e_BuildingYRise, {&listener, &Listener::OnHeight});
    MeasureWithoutAllocating(state, [&] { bus.dispatchEvent(GlobalEvents::e_BuildingYRise, 1.0f); });
}
BENCHMARK(GlobalDispatch);

void DelayedTask(benchmark::State& state) {
    TestApp app;
    Listener listener;
    DelayTaskManager tasks;
    MeasureWithoutAllocating(state, [&] {
        tasks.DoItDelayByFrame({&listener, &Listener::OnTask}, 1, 1);
        tasks.OnUpdate(0);
    });
}
BENCHMARK(DelayedTask);

void WheelTrigger(benchmark::State& state) {
    using namespace std::chrono_literals;
    TestApp app;
    int fired = 0;
    HashWheelTimer wheel(1ms, 64);
    wheel.Tick();
    MeasureWithoutAllocating(state, [&] {
        wheel.AddNormalTimeTrigger([&fired] { ++fired; }, 1ms);
        // Skipping 2 ms passes the trigger's 1 ms, so the tick below finds it due and triggers
        // don't pile up from round to round.
        Clock::Skip(0.002);
        wheel.Tick();
    });
    // A wheel that never fired would otherwise pass, with only the adding measured.
    if (fired == 0) state.SkipWithError("no trigger fired");
}
BENCHMARK(WheelTrigger);

void PooledObject(benchmark::State& state) {
    TestApp app;
    StackObjPool<GfxPlayer> pool(1);
    MeasureWithoutAllocating(state, [&] { pool.recycle(pool.allocT()); });
}
BENCHMARK(PooledObject);

void PooledSceneObject(benchmark::State& state) {
    constexpr std::string_view kPath = "Building/Model/Brick";
    TestApp app;
    RegisterTemplate(kPath, [](SceneObject& root) { root.AddChild("Mesh").Add<Component>(); });
    ResourcesManager resources;
    GameObjectPool pool(resources);
    SceneObject* first = pool.Instantiate(kPath, true, true);
    app.Frames();  // its first-frame call is part of warming up
    // Handed back so that the measured rounds can take this object again instead of building
    // another from the template.
    pool.Recycle(first);
    MeasureWithoutAllocating(state, [&] { pool.Recycle(pool.Instantiate(kPath, true, true)); });
}
BENCHMARK(PooledSceneObject);

}  // namespace
}  // namespace yard

/*
 * Measures one world step with a thousand updateable components and a single GameLogic, and counts
 * the allocations made during the steps.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "foundation/game_logic.h"
#include "support/allocations.h"

namespace Halvern {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60;
constexpr int COMPONENT_COUNT = 1000;

class Stopwatch : public UpdateableComponent {
    // Keeps the compiler from dropping an addition whose result nobody reads.
    void OnUpdate(float delta) override { benchmark::DoNotOptimize(m_seconds += delta); }

    float m_seconds = 0;
};

/// A whole frame in which the pump steps a thousand components.
void PumpPass(benchmark::State& state) {
    Engine::World world;
    GameObject::Create("Pump")->AddComponent<GameLogic>();
    for (int i = 0; i < COMPONENT_COUNT; ++i) {
        GameObject::Create("Stopwatch")->AddComponent<Stopwatch>();
    }
    // An untimed first step, so that one-time work is not counted.
    world.Step(FRAME_SECONDS);

    size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const size_t before = Bench::AllocationCount();
        world.Step(FRAME_SECONDS);
        allocations += Bench::AllocationCount() - before;
    }
    // A total and not an average, so even one allocation in thousands of frames shows as 1.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetLabel("target: under 50 us, no allocations");
}

BENCHMARK(PumpPass)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Halvern

#include <benchmark/benchmark.h>

#include "support/scratch_options.h"

namespace Halvern {
namespace {

/// Three characters who gesture, look at each other and are never frozen.
constexpr int THREE_ANIMATED_CHARACTERS = 3120;

void HeadlessFrameWithThreeCharacters(benchmark::State& state) {
    const Bench::ScratchOptions options;
    Drive::Driver game({.launch = options});
    game.StartScenario(THREE_ANIMATED_CHARACTERS);
    game.WaitLog("Load Completed");
    game.Wait(5.0f);
    for ([[maybe_unused]] const auto frame : state) {
        game.WaitFrames(1);
    }
    state.SetLabel("target: under 300 us");
}
BENCHMARK(HeadlessFrameWithThreeCharacters)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Halvern

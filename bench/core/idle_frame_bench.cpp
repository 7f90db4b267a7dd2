/*
 * Times single frames at two depths: a bare runtime stepped by hand, and the game driven past its
 * splash and left to settle for three seconds. The set-up stands before each loop, so only the
 * frames themselves are timed.
 */
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "support/scratch_options.h"

namespace {

constexpr float FRAME_SECONDS = 1.0f / Drive::Driver::FRAMES_PER_SECOND;

void EmptyHeadlessFrame(benchmark::State& state) {
    const Bench::ScratchOptions options;
    Engine::HeadlessRuntime runtime(Halvern::Program(), options);
    for ([[maybe_unused]] auto frame : state) {
        runtime.Step(FRAME_SECONDS);
    }
    state.SetLabel("target: under 10 us");
}
BENCHMARK(EmptyHeadlessFrame)->Unit(benchmark::kMicrosecond);

void HeadlessFrameOnTheTitle(benchmark::State& state) {
    const Bench::ScratchOptions options;
    Drive::Driver driver({.launch = options});
    driver.SkipSplash();
    driver.Wait(3);
    for ([[maybe_unused]] auto frame : state) {
        driver.WaitFrames(1);
    }
}
BENCHMARK(HeadlessFrameOnTheTitle)->Unit(benchmark::kMicrosecond);

} // namespace

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/program.h"
#include "drive/driver.h"

namespace {

constexpr float FRAME_SECONDS = 1.0f / Drive::Driver::FRAMES_PER_SECOND;

/// A data folder that goes with the benchmark.
struct ScratchOptions : Engine::LaunchOptions {
    ScratchOptions() {
        dataFolder = std::filesystem::temp_directory_path() / ("halvern-bench-" + std::to_string(getpid()));
    }
    ~ScratchOptions() { std::filesystem::remove_all(dataFolder); }
};

void EmptyHeadlessFrame(benchmark::State& state) {
    const ScratchOptions options;
    Engine::HeadlessRuntime runtime(Halvern::Program(), options);
    for ([[maybe_unused]] auto frame : state) {
        runtime.Step(FRAME_SECONDS);
    }
    state.SetLabel("target: under 10 us");
}
BENCHMARK(EmptyHeadlessFrame)->Unit(benchmark::kMicrosecond);

void HeadlessFrameOnTheTitle(benchmark::State& state) {
    const ScratchOptions options;
    Drive::Driver driver({.launch = options});
    driver.SkipSplash();
    driver.Wait(3);
    for ([[maybe_unused]] auto frame : state) {
        driver.WaitFrames(1);
    }
}
BENCHMARK(HeadlessFrameOnTheTitle)->Unit(benchmark::kMicrosecond);

} // namespace

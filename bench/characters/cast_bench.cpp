#include <benchmark/benchmark.h>

#include <unistd.h>

#include "drive/driver.h"

namespace Halvern {
namespace {

/// Three characters who gesture, look at each other and are never frozen.
constexpr int THREE_ANIMATED_CHARACTERS = 3120;

void HeadlessFrameWithThreeCharacters(benchmark::State& state) {
    Drive::DriverOptions options;
    options.launch.dataFolder = std::filesystem::temp_directory_path() / Engine::Format("halvern-bench-{0}", getpid());
    {
        Drive::Driver game(options);
        game.StartScenario(THREE_ANIMATED_CHARACTERS);
        game.WaitLog("Load Completed");
        game.Wait(5.0f);
        for ([[maybe_unused]] const auto frame : state) {
            game.WaitFrames(1);
        }
        game.Quit();
    }
    std::filesystem::remove_all(options.launch.dataFolder);
    state.SetLabel("target: under 300 us");
}
BENCHMARK(HeadlessFrameWithThreeCharacters)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Halvern

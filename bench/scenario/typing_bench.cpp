#include <benchmark/benchmark.h>

#include <unistd.h>

#include "drive/driver.h"
#include "engine/platform/desktop_system.h"
#include "ingame/stage/in_game_manager.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_window_controller.h"

namespace Halvern {
namespace {

constexpr int READING_SCENARIO = 9100;

/// A frame of the whole game, undrawn, with a figure on a stage and a line that types itself out again and again.
void HeadlessFrameWhileTyping(benchmark::State& state) {
    Drive::DriverOptions options;
    options.launch.contentOverlays = {Engine::BundledContentFolder() / "../tests/journeys/content/reading"};
    options.launch.dataFolder = std::filesystem::temp_directory_path() / Format("halvern-bench-{0}", getpid());
    {
        Drive::Driver game(options);
        game.StartScenario(READING_SCENARIO);
        game.WaitUntil([] { return InGameManager::IsReadyInGame(); }, "play");
        MessageWindowController& windows = InGameManager::Timeline()->MessageProcessor().WindowController();
        game.WaitUntil([&] { return windows.IsIdling(); }, "the first line");
        for ([[maybe_unused]] const auto frame : state) {
            if (windows.IsLastWindowAllVisible()) {
                windows.ChangeMessageSpeed(0);
            }
            game.WaitFrames(1);
        }
        game.Quit();
    }
    std::filesystem::remove_all(options.launch.dataFolder);
}
BENCHMARK(HeadlessFrameWhileTyping)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Halvern

#include <benchmark/benchmark.h>

#include "engine/platform/desktop_system.h"
#include "ingame/stage/in_game_manager.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_window_controller.h"
#include "support/scratch_options.h"

namespace Halvern {
namespace {

constexpr int READING_SCENARIO = 9100;

/// A frame of the whole game, undrawn, with a figure on a stage and a line that types itself out again and again.
void HeadlessFrameWhileTyping(benchmark::State& state) {
    const Bench::ScratchOptions options;
    Drive::Driver game({.launch = options});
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
    state.SetLabel("target: under 100 us");
}
BENCHMARK(HeadlessFrameWhileTyping)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Halvern

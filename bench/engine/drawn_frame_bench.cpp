// What the rasteriser costs the player: the CPU time of the whole process for each frame drawn, with the game stepping
// between frames, at three places of the real story. Each is drawn into memory and, where there is a display, into a
// real window too. On a software rasteriser the CPU column is what counts: it adds up the time of every thread.

#include <cstdlib>
#include <functional>
#include <optional>

#include <benchmark/benchmark.h>

#include "characters/characters_manager.h"
#include "data/data_manager.h"
#include "devtools/debug_manager.h"
#include "engine/platform/gl_context.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/depth_of_field.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/scenes.h"
#include "ingame/stage/in_game_manager.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_player.h"
#include "support/scratch_options.h"

namespace Halvern {
namespace {

/// Time for a scene to settle, and for what it shows first to reach the GPU.
constexpr float SETTLING_SECONDS = 3;
constexpr int LONGEST_SEARCH_FRAMES = 60 * 60 * Drive::Driver::FRAMES_PER_SECOND;

enum class Place { Title, Conversation, Defocused };
enum class Output { Memory, Window };

bool IsBusyConversation() {
    std::vector<Ref<AdvChara>> characters;
    if (CharactersManager::HasInstance()) {
        CharactersManager::Instance()->AddActiveCharaToList(characters);
    }
    const ISequenceCommand* command =
        InGameManager::HasInstance() ? InGameManager::Timeline()->WaitingCommand().get() : nullptr;
    return characters.size() >= 3 && command && command->Type() == CommandTypes::Text;
}

/// The game, standing at the place, with nothing drawn yet.
void GoTo(Drive::Driver& game, Place place) {
    game.SkipSplash();
    if (place != Place::Title) {
        // Super auto plays on to the first line that three characters stand for, and then lets it wait.
        DebugManager::Instance()->SetSuperAutoMode(true);
        game.StartScenario(DataManager::Instance()->GeneralData().GetNewGameSqid());
        for (int frame = 0; !IsBusyConversation(); ++frame) {
            if (frame == LONGEST_SEARCH_FRAMES) {
                throw Drive::StepFailed("no conversation of three");
            }
            game.WaitFrames(1);
        }
        DebugManager::Instance()->SetSuperAutoMode(false);
        InGameManager::Timeline()->MessageProcessor().ResetPlayMode();
    }
    if (place == Place::Defocused) {
        const Ref<Engine::Camera> eye = Engine::Camera::Main();
        const Ref<Engine::DepthOfField> lens = eye->Object().GetComponentInParent<Engine::DepthOfField>();
        lens->SetFocusDistance(3);
        lens->SetAperture(2);
        lens->SetFocalLength(100);
        lens->SetEnabled(true);
    }
    game.Wait(SETTLING_SECONDS);
}

void DrawnFrame(benchmark::State& state, Place place, Output output) {
    if (output == Output::Window && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: run it under Xvfb, as scripts/bench does");
        return;
    }
    Bench::ScratchOptions options;
    Drive::Driver game{{.launch = options}};
    GoTo(game, place);

    // The game's own window, as a player has it, or a context that draws into memory.
    std::optional<Engine::Window> window;
    std::optional<Engine::GlContext> context;
    std::optional<Engine::FrameRenderer> renderer;
    if (output == Output::Window) {
        window.emplace("Halvern", options);
    } else {
        context.emplace();
        renderer.emplace();
    }
    const std::function<void()> draw = [&] {
        if (window) {
            window->PollEvents();
            window->Present();
        } else {
            benchmark::DoNotOptimize(renderer->Capture());
        }
    };
    for (int frame = 0; frame < 10; ++frame) { // Compiles the shaders and sends everything to the GPU.
        game.WaitFrames(1);
        draw();
    }

    for ([[maybe_unused]] auto iteration : state) {
        game.WaitFrames(1);
        draw();
    }
    state.SetLabel(place == Place::Title          ? "target: under 45 ms of CPU"
                   : place == Place::Conversation ? "target: under 58 ms of CPU"
                                                  : "target: under 67 ms of CPU");
}

void PerFrame(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(300);
}

BENCHMARK_CAPTURE(DrawnFrame, TitleInMemory, Place::Title, Output::Memory)->Apply(PerFrame);
BENCHMARK_CAPTURE(DrawnFrame, TitleInAWindow, Place::Title, Output::Window)->Apply(PerFrame);
BENCHMARK_CAPTURE(DrawnFrame, ConversationInMemory, Place::Conversation, Output::Memory)->Apply(PerFrame);
BENCHMARK_CAPTURE(DrawnFrame, ConversationInAWindow, Place::Conversation, Output::Window)->Apply(PerFrame);
BENCHMARK_CAPTURE(DrawnFrame, DefocusedInMemory, Place::Defocused, Output::Memory)->Apply(PerFrame);
BENCHMARK_CAPTURE(DrawnFrame, DefocusedInAWindow, Place::Defocused, Output::Window)->Apply(PerFrame);

} // namespace
} // namespace Halvern

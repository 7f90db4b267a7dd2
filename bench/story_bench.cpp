// The real story, played by super auto from a new game until it has been through every scenario of it.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "characters/characters_manager.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "devtools/debug_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "ingame/stage/in_game_manager.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_player.h"
#include "support/allocations.h"
#include "support/scratch_options.h"

namespace Halvern {
namespace {

constexpr int LONGEST_STORY_FRAMES = 3 * 60 * 60 * Drive::Driver::FRAMES_PER_SECOND;

double ProcessMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Unlike the wall clock, it stands still while the driver waits for a loader thread, as a window never does.
double MainThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

class Playthrough {
public:
    Playthrough() {
        m_game.SkipSplash();
        DebugManager::Instance()->SetSuperAutoMode(true);
        m_game.StartScenario(DataManager::Instance()->GeneralData().GetNewGameSqid());
    }

    Drive::Driver& Game() { return m_game; }
    const Engine::LaunchOptions& Options() const { return m_options; }
    bool HasEnded() const { return GameData::Instance()->GetFlag(GameFlags::EndingTrue); }

    /// Calls `frame`, which lets one frame pass, until the true ending.
    template <typename Frame>
    void Run(benchmark::State& state, Frame frame) {
        for (int count = 0; count < LONGEST_STORY_FRAMES && !HasEnded(); ++count) {
            frame();
        }
        if (!HasEnded()) {
            state.SkipWithError("the story did not reach its true ending");
        }
    }

private:
    Bench::ScratchOptions m_options;
    Drive::Driver m_game{{.launch = m_options}};
};

size_t CharactersOnStage() {
    std::vector<Ref<AdvChara>> characters;
    if (CharactersManager::HasInstance()) {
        CharactersManager::Instance()->AddActiveCharaToList(characters);
    }
    return characters.size();
}

const ISequenceCommand* WaitingLine() {
    const ISequenceCommand* command =
        InGameManager::HasInstance() ? InGameManager::Timeline()->WaitingCommand().get() : nullptr;
    return command && command->Type() == CommandTypes::Text ? command : nullptr;
}

void StoryFramesUndrawn(benchmark::State& state) {
    for ([[maybe_unused]] const auto run : state) {
        Playthrough story;
        const Engine::Owner probe;
        // Mixing follows the frame, and in a window it is another thread's work.
        double presentedAt = 0;
        Engine::OnPhase(Engine::FramePhase::Present).Subscribe(probe, [&] { presentedAt = MainThreadMilliseconds(); });
        double longest = 0;
        double crowdedTotal = 0;
        int crowdedFrames = 0;
        story.Run(state, [&] {
            const bool isCrowded = CharactersOnStage() >= 3;
            const double start = MainThreadMilliseconds();
            story.Game().WaitFrames(1);
            longest = std::max(longest, MainThreadMilliseconds() - start);
            crowdedTotal += isCrowded ? presentedAt - start : 0;
            crowdedFrames += isCrowded ? 1 : 0;
        });
        state.counters["longest_ms"] = longest;
        state.counters["three_characters_ms"] = crowdedTotal / crowdedFrames;
    }
    state.SetLabel("targets: longest under 16 ms, three characters under 0.3 ms");
}
BENCHMARK(StoryFramesUndrawn)->Iterations(1)->Unit(benchmark::kSecond);

/// A counter that missed malloc, which the libraries call, would find no allocation anywhere.
bool CountsAllocations() {
    const size_t before = Bench::AllocationCount();
    void* block = std::malloc(1);
    benchmark::DoNotOptimize(block);
    std::free(block);
    return Bench::AllocationCount() > before;
}

void StoryFrameWhereNothingHappens(benchmark::State& state) {
    if (!CountsAllocations()) {
        state.SkipWithError("allocations are not being counted");
        return;
    }
    Playthrough story;
    story.Game().WaitUntil([] { return CharactersOnStage() >= 2 && WaitingLine(); }, "a conversation");
    DebugManager::Instance()->SetSuperAutoMode(false);
    InGameManager::Timeline()->MessageProcessor().ResetPlayMode();
    story.Game().Wait(30);
    size_t framesThatAllocated = 0;
    for ([[maybe_unused]] const auto frame : state) {
        const size_t before = Bench::AllocationCount();
        story.Game().WaitFrames(1);
        framesThatAllocated += Bench::AllocationCount() != before ? 1 : 0;
    }
    state.counters["frames_that_allocated"] = static_cast<double>(framesThatAllocated);
    state.SetLabel("target: none; the time includes mixing");
}
BENCHMARK(StoryFrameWhereNothingHappens)->Iterations(3600)->Unit(benchmark::kMicrosecond);

/// The middle of three, since the first picture of anything also uploads it.
double DrawMilliseconds(Drive::Driver& game) {
    std::array<double, 3> times{};
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(game.Capture());
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    return times[1];
}

void ForgetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
}

void StoryLinesDrawn(benchmark::State& state) {
    for ([[maybe_unused]] const auto run : state) {
        ForgetPeakMemory();
        Playthrough story;
        std::set<std::pair<int, int>> drawn;
        std::pair<double, std::string> slowest;
        story.Run(state, [&] {
            story.Game().WaitFrames(1);
            const Ref<TimelinePlayer> player = WaitingLine() ? InGameManager::Timeline() : nullptr;
            if (player && drawn.emplace(player->LoadedScenarioID(), player->SequenceCurrentIndex()).second) {
                story.Game().Wait(0.5f);
                slowest = std::max(slowest, {DrawMilliseconds(story.Game()), Engine::Scenes::Active()->Name()});
            }
        });
        state.counters["slowest_ms"] = slowest.first;
        state.counters["peak_MB"] = static_cast<double>(Engine::Application::Memory().totalReserved) / 1e6;
        state.SetLabel("targets: under 33 ms at 1280x720, under 300 MB; slowest on " + slowest.second);
    }
}
BENCHMARK(StoryLinesDrawn)->Iterations(1)->Unit(benchmark::kSecond);

/// Runs of several builds that share a folder take turns at each place of the story: the first draws from one place
/// to the next while the others wait there, then the second does, and so on. So each draws every frame with the
/// machine to itself but for what else it runs, within seconds of the others, however far their stories are apart in
/// frames. A place counts the scenes drawn and the frames drawn of the last of them in steps of `STEP_FRAMES`, so that
/// no two scenes share a place; since a frame's scene is known only once it is drawn, a scene's first frame is drawn in
/// the turn of the place before it.
class Turns {
public:
    static constexpr std::int64_t STEP_FRAMES = 30;

    /// This run takes the turn of that number, from 0, among so many.
    Turns(std::filesystem::path folder, int turn, int runs) : m_folder(std::move(folder)), m_turn(turn), m_runs(runs) {
        Tell(0);
    }
    Turns(const Turns&) = delete;
    Turns& operator=(const Turns&) = delete;
    ~Turns() { Tell(FINISHED); }

    /// The place of a frame, from the scenes drawn, its own included, and the frames of it drawn before.
    static std::int64_t Place(std::int64_t scenes, std::int64_t framesBefore) {
        return (scenes << 32) + framesBefore / STEP_FRAMES;
    }

    /// Waits until it is this run's turn to draw from that place on.
    void Reach(std::int64_t place) const {
        Tell(place);
        while (!IsTurn(place)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

private:
    static constexpr std::int64_t FINISHED = std::numeric_limits<std::int64_t>::max();

    std::filesystem::path Of(int turn) const { return m_folder / std::to_string(turn); }

    void Tell(std::int64_t place) const {
        const std::filesystem::path written = m_folder / (std::to_string(m_turn) + ".new");
        std::ofstream(written) << place;
        std::filesystem::rename(written, Of(m_turn));
    }

    /// When every run before this one has left the place and every run after it has come to it.
    bool IsTurn(std::int64_t place) const {
        for (int turn = 0; turn < m_runs; ++turn) {
            std::int64_t reached = 0;
            std::ifstream(Of(turn)) >> reached;
            if (turn != m_turn && (turn < m_turn ? reached <= place : reached < place)) {
                return false;
            }
        }
        return true;
    }

    std::filesystem::path m_folder;
    int m_turn;
    int m_runs;
};

/// Every frame of the story drawn into the game's own window, as a player has it. A frame's figure is the CPU time of
/// the whole process, the rasteriser's threads and the loaders' included. When HALVERN_STORY_FRAMES_FILE names a
/// file, each frame's number, scene and milliseconds go there, a line each and apart by tabs, so that runs can be
/// compared scene by scene and frame by frame. Runs compared so take turns when HALVERN_STORY_TURNS names a folder for
/// them to share, HALVERN_STORY_RUNS says how many take turns, two unless it says otherwise, and HALVERN_STORY_TURN
/// gives each its turn, from 0.
void StoryFramesDrawn(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: run it under Xvfb, as scripts/bench does");
        return;
    }
    // Written as the frames pass, so that a run cut short still leaves the frames it drew.
    std::ofstream file;
    if (const char* const framesFile = std::getenv("HALVERN_STORY_FRAMES_FILE")) {
        file.open(framesFile);
        if (!file) {
            state.SkipWithError("HALVERN_STORY_FRAMES_FILE names a file that cannot be written");
            return;
        }
    }
    for ([[maybe_unused]] const auto run : state) {
        Playthrough story;
        Engine::Window window("Halvern", story.Options());
        std::optional<Turns> turns;
        if (const char* const folder = std::getenv("HALVERN_STORY_TURNS")) {
            const char* const turn = std::getenv("HALVERN_STORY_TURN");
            const char* const runs = std::getenv("HALVERN_STORY_RUNS");
            turns.emplace(folder, turn ? std::atoi(turn) : 0, runs ? std::atoi(runs) : 2);
            turns->Reach(Turns::Place(1, 0));
        }
        // Each frame drawn is placed as it is drawn, and the turn of a new place is waited for before the next frame,
        // outside any frame's figure: a frame is then made, its scene's first runs included, wholly within one turn.
        std::optional<std::string> drawnScene;
        std::int64_t scenes = 0;
        std::int64_t sceneFrames = 0;
        std::int64_t reached = Turns::Place(1, 0);
        const Engine::Owner presenter;
        Engine::OnPhase(Engine::FramePhase::Present).Subscribe(presenter, [&] {
            if (turns) {
                const Ref<Engine::Scene> scene = Engine::Scenes::Active();
                const std::string name = scene ? scene->Name() : "";
                if (std::exchange(drawnScene, name) != name) {
                    ++scenes;
                    sceneFrames = 0;
                }
                ++sceneFrames;
            }
            window.Present();
        });
        std::vector<std::pair<double, std::string>> frames;
        story.Run(state, [&] {
            if (const std::int64_t place = Turns::Place(scenes, sceneFrames); turns && place > reached) {
                turns->Reach(reached = place);
            }
            const double start = ProcessMilliseconds();
            window.PollEvents();
            story.Game().WaitFrames(1);
            const double time = ProcessMilliseconds() - start;
            const Ref<Engine::Scene> scene = Engine::Scenes::Active();
            frames.emplace_back(time, scene ? scene->Name() : "");
            if (file.is_open()) {
                file << frames.size() - 1 << '\t' << frames.back().second << '\t' << time << '\n';
            }
        });
        if (frames.empty()) {
            continue;
        }
        std::vector<double> times;
        times.reserve(frames.size());
        double total = 0;
        for (const auto& [time, scene] : frames) {
            times.push_back(time);
            total += time;
        }
        std::ranges::sort(times);
        const auto longest = std::ranges::max_element(frames);
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["mean_ms"] = total / static_cast<double>(frames.size());
        state.counters["p99_ms"] = times[(times.size() * 99 + 99) / 100 - 1];
        state.counters["longest_ms"] = longest->first;
        state.SetLabel("longest on " + longest->second);
    }
}
BENCHMARK(StoryFramesDrawn)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Halvern

/*
 * Measures how long a generated story takes to preload and how much heap it holds afterwards.
 * Story writes the tables to a temporary folder once per benchmark run, outside the timed loop.
 * Each iteration then builds a new World on that folder, steps it until the preload routine is
 * done, and looks up one table as proof.
 */
#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "data/tables/scenario_tables.h"
#include "engine/scene/world.h"
#include "support/allocations.h"

namespace Halvern {
namespace {

namespace fs = std::filesystem;

// COMMANDS is three rows, so a scenario has 300 commands and 100 lines of text; 1000 scenarios
// make 300,000 and 100,000.
constexpr int LINES_PER_SCENARIO = 100;
constexpr double BYTES_PER_MEGABYTE = 1e6;

/// Three commands and one line of a usual length; a scenario is a hundred of each.
constexpr std::string_view COMMANDS =
    "CharaMotion,300 101 1,0.4,,\n"
    "CharaPosition,300 1,-2.5 0 7.25 0.6,,she steps closer\n"
    "Text,12 0,,,\n";
constexpr std::string_view LINE =
    "300,おかえり。七年ぶりなのに、ちっとも変わらないね。,\"Welcome home. Seven years, and you have "
    "not changed a bit.\",欢迎回来。都七年了，你一点都没变。,歡迎回來。都七年了，你一點都沒變。,BEL_0001\n";

/// A content folder with nothing but a long story in it.
class Story {
public:
    explicit Story(int scenarios) {
        fs::create_directories(m_folder / "Tables");
        std::ofstream(m_folder / "Preload.yaml") << "{type: AddressablePreloadData, paths: [Tables/*]}";
        for (int id = 0; id < scenarios; ++id) {
            Write(SequenceTable::AddressOf(id), "Version,7\nCommandType,DataInt,DataFloat,DataString,Note\n", COMMANDS);
            Write(ScenarioTextTable::AddressOf(id), "Chara,TextJp,TextEg,TextChS,TextChT,Voice\n", LINE);
        }
    }
    ~Story() { fs::remove_all(m_folder); }

    const fs::path& Folder() const { return m_folder; }

private:
    void Write(const std::string& address, std::string_view headings, std::string_view rows) const {
        std::ofstream file(m_folder / (address + ".csv"));
        file << headings;
        for (int i = 0; i < LINES_PER_SCENARIO; ++i) {
            file << rows;
        }
    }

    fs::path m_folder = fs::temp_directory_path() / Format("halvern-story-{0}", getpid());
};

void Preload(benchmark::State& state) {
    const int scenarios = static_cast<int>(state.range());
    const Story story(scenarios);
    for ([[maybe_unused]] auto iteration : state) {
        const size_t heapBefore = Bench::HeapBytes();
        Engine::World world({.contentFolders = {story.Folder()}});
        const Engine::Owner owner;
        const RoutineHandle preload = Engine::StartRoutine(owner, AddressablePreparer::PrepareAsync());
        // Steps of zero seconds keep the routine going without letting game time pass.
        while (preload) {
            world.Step(0);
        }

        // Ids run from 0, so for 250 scenarios this asks for 249, the last one written.
        if (!AddressableUtil::LoadSync<SequenceData>(SequenceTable::AddressOf(scenarios - 1))) {
            state.SkipWithError("the story was not loaded");
        }
        // Read while the World is still alive, so what it has loaded is counted. Each iteration
        // overwrites the counter, and the last one is reported.
        state.counters["MB"] = static_cast<double>(Bench::HeapBytes() - heapBefore) / BYTES_PER_MEGABYTE;
    }
    state.SetLabel("target for 1000: under 1 s and 150 MB");
}

// Wall time decides how many iterations run, while the CPU column adds up every thread of the
// process.
BENCHMARK(Preload)->Arg(250)->Arg(500)->Arg(1000)->UseRealTime()->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);

} // namespace
} // namespace Halvern

/*
 * Measures the conversion of a thousand command rows into commands. The tables are built in memory
 * before the loop, so no file is read or parsed in the timed part, and each iteration makes a new
 * converter over the same two tables.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "scenario/engine/sequence_data_converter.h"

namespace Halvern {
namespace {

constexpr size_t ROW_COUNT = 1000;

void ConvertAThousandRows(benchmark::State& state) {
    const Engine::World world;
    const SequenceData::Param ROWS[] = {
        {CommandTypes::Text, {0, 0}},
        {CommandTypes::CharaMotion, {300, 101, 0, 1}},
        {CommandTypes::CharaPosition, {300, 0, 1}, {0, 0, 6}},
        {CommandTypes::FadeIn, {1}, {0, 0, 0, 1, 0, 0, 0, 0, 0.6f}},
        {CommandTypes::PlaySE2D, {1, 0}, {1}},
    };
    const auto commands = std::make_shared<SequenceData>();
    commands->Version = Engine::ToInt(SequenceVersions::Current);
    // Whole copies of ROWS are appended, so its length must divide ROW_COUNT: five rows fit 200
    // times, but six would stop at 1002 and fail the check below.
    while (commands->param.size() < ROW_COUNT) {
        commands->param.insert(commands->param.end(), std::begin(ROWS), std::end(ROWS));
    }
    const auto lines = std::make_shared<ScenarioTableData>();
    lines->param.push_back(
        {.Chara = 300, .TextJp = "七年ぶりの港は、思っていたよりもずっと小さく見えた。", .Voice = "BEL_0001"});
    const SequenceTable commandTable(commands);
    const ScenarioTextTable textTable(lines);

    for ([[maybe_unused]] const auto run : state) {
        if (SequenceDataConverter(textTable, commandTable, false).Convert().size() != ROW_COUNT) {
            state.SkipWithError("rows were dropped");
        }
    }
    state.SetLabel("target: under 2 ms");
}
BENCHMARK(ConvertAThousandRows)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Halvern

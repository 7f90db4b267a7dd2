/*
 * Writes a scenario as a pair of tables, one of texts and one of commands, and starts the game on
 * it. Both file names carry the same id, padded to five digits: 9500 becomes 09500.
 */
#include "support/scenario_test.h"

#include "ingame/stage/in_game_manager.h"

namespace Testing {

using Engine::Format;

void ScenarioTest::WriteScenario(int id, std::string_view rows, std::string_view moreLines, int version) const {
    constexpr int NUMBERED_LINES = 10;
    std::string lines = "Chara,TextJp,TextEg,TextChS,TextChT,Voice\n";
    for (int i = 0; i < NUMBERED_LINES; ++i) {
        // The trailing comma leaves the Voice column empty.
        lines += Format("100,行 {0},Line {0},简 {0},繁 {0},\n", i);
    }
    // The extra lines come after the ten numbered ones, so the first of them is row 10.
    m_content.Write(Format("Tables/ScenarioData{0:D5}.csv", id), lines.append(moreLines));
    m_content.Write(Format("Tables/SequenceData{0:D5}.csv", id),
                    Format("Version,{0}\nCommandType,DataInt,DataFloat,DataString,Note\n{1}", version, rows));
}

void ScenarioTest::StartAt(int id) {
    Launch();
    Game().StartScenario(id);
    Game().WaitLog(Format("Scenario '{0:D5}' Load Completed", id));
}

Halvern::TimelinePlayer& ScenarioTest::Player() {
    return *Halvern::InGameManager::Timeline();
}

} // namespace Testing

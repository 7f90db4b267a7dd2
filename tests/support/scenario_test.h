#pragma once

#include "scenario/engine/timeline_player.h"
#include "support/game_test.h"

namespace Testing {

/// The whole game, playing scenarios that the test writes itself.
class ScenarioTest : public GameTest {
protected:
    /// The rows that most scenarios start with: the blank stage, and a short fade in. They are commands 0 and 1.
    static constexpr std::string_view OPENING = "Scene,34\nFadeIn,1,0 0 0 1 0 0 0 0 0.1\n";

    /// `rows` are the lines of a command table. The text table's rows 0 to 9 are the monologues "Line 0" to "Line 9",
    /// and `moreLines` follow them.
    void WriteScenario(int id, std::string_view rows, std::string_view moreLines = "", int version = 7) const;
    /// Launches the game, and plays that scenario up to its first command.
    void StartAt(int id);

    static Halvern::TimelinePlayer& Player();
};

} // namespace Testing

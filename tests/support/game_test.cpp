/*
 * Runs one game at a time through a driver, and turns errors left in its log into test failures.
 * Each launch closes the game before it, so every game's log is checked.
 */
#include "support/game_test.h"

#include "drive/script.h"

namespace Testing {

GameTest::GameTest() {
    m_options.launch.contentOverlays = {m_content.Path()};
    m_options.launch.dataFolder = m_data.Path();
}

GameTest::~GameTest() {
    Close();
}

void GameTest::Launch() {
    Close();
    m_driver.emplace(m_options);
    m_linesTaken = 0;
}

void GameTest::Boot() {
    Launch();
    Game().SkipSplash();
}

void GameTest::Play(std::string_view steps) {
    Drive::Script(steps, "steps").Play(Game());
}

int GameTest::CountLogged(std::string_view text) const {
    const auto holdsText = [text](const auto& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(m_driver.value().LogLines(), holdsText));
}

std::vector<std::string> GameTest::TakeErrors() {
    std::vector<std::string> errors;
    // The position outlives the call: after ten lines have been read, the next call starts at
    // index 10.
    for (const auto& lines = Game().LogLines(); m_linesTaken < lines.size(); ++m_linesTaken) {
        const Drive::Driver::LogLine& line = lines[m_linesTaken];
        if (line.kind >= Engine::LogKind::Error && line.text != "No VR Loaded!") {
            errors.push_back(line.text);
        }
    }
    return errors;
}

// The order matters: the test's own activities end while the game still exists, errors logged
// while quitting are still collected, and the driver goes last because its log is read until then.
void GameTest::Close() {
    m_owner.EndActivities();
    if (m_driver) {
        m_driver->Quit();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        m_driver.reset();
    }
}

} // namespace Testing

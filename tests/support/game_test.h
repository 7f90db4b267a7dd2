#pragma once

#include <optional>

#include "drive/driver.h"
#include "support/world_test.h"

namespace Testing {

/// The whole game in the test's own process, on a fresh data folder, with `m_content` laid over the bundled content.
/// Write that content first, then `Boot()`. Errors and exceptions that the test has not taken by the end fail it.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts the game at its splash screen. A game that is running quits first, and the data folder stays.
    void Launch();
    /// Launches, and taps through to the title scene.
    void Boot();
    /// Steps of a driver script, one a line.
    void Play(std::string_view steps);

    Drive::Driver& Game() { return m_driver.value(); }
    /// How many log lines of this launch hold the text.
    int CountLogged(std::string_view text) const;
    /// The errors, asserts and exceptions since the last call, but for the one that every start logs.
    std::vector<std::string> TakeErrors();

    TemporaryFolder m_content;
    TemporaryFolder m_data;
    /// May be changed before a launch.
    Drive::DriverOptions m_options;

private:
    void Close();

    std::optional<Drive::Driver> m_driver;
    size_t m_linesTaken = 0;

protected:
    /// For the test's own subscriptions and routines. It goes before the game does.
    Engine::Owner m_owner;
};

} // namespace Testing

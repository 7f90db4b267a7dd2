/*
 * Tests the script driver from parsing to playing. Script faults are checked on text alone, while
 * the other tests boot a game, play steps in it and inspect its frames, log, sound and faders.
 * Steps advance the game's own clock, which is why runs can be compared exactly and long waits can
 * be tested.
 */
#include <fstream>

#include "core/app/fade_manager.h"
#include "drive/script.h"
#include "drive/sight.h"
#include "engine/base/clock.h"
#include "engine/platform/application.h"
#include "support/game_test.h"

namespace Drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Script, AFaultNamesItsLine) {
    const std::pair<const char*, const char*> faults[] = {
        {"jump 3", "no step \"jump\""},   {"wait", "expected seconds"},        {"wait -1", "expected seconds"},
        {"wait nan", "expected seconds"}, {"wait 1 2", "\"2\" is too much"},   {"tap 0.5 7", "a fraction"},
        {"key Bell", "no key \"Bell\""},  {"wait-log", "argument is missing"}, {"start 1.5", "a scenario"},
    };
    for (const auto& [line, complaint] : faults) {
        const std::string text = std::string("# fine\r\n\r\nkey left\r\n") + line;
        EXPECT_THAT([&text] { Script(text, "s.txt"); },
                    ThrowsMessage<ScriptError>(testing::AllOf(HasSubstr("s.txt:4: "), HasSubstr(complaint))));
    }
}

using DriverTest = Testing::GameTest;

TEST_F(DriverTest, TheSameStepsGiveTheSameLogAndSound) {
    m_options.recording = m_data.Path() / "mix.wav";
    const auto run = [this] {
        Boot();
        Play("swipe 0.2 0.2 0.8 0.8 0.5\nstall 0.25\nwait 1");
        // Read before Quit, so that it counts the frames the steps took.
        const auto frames = Engine::Time::Frame();
        Game().Quit();
        std::string record = std::to_string(frames);
        for (const Driver::LogLine& line : Game().LogLines()) {
            record += line.text + '\n';
        }
        std::ifstream sound(m_options.recording, std::ios::binary);
        const std::string samples(std::istreambuf_iterator<char>(sound), {});
        // A WAV header of 44 bytes, then 4 bytes for each sample pair. At 48000 a second, a frame
        // of 1/60 s adds 800 pairs and the stall of 0.25 s adds 12000. The first frame adds none.
        EXPECT_EQ(samples.size(), 44 + ((frames - 1) * 800 + 12000) * 4);
        // Removes what the first run saved; otherwise the second would start from a different
        // state and the records could differ.
        std::filesystem::remove_all(m_data.Path() / "GameFile");
        return record + samples;
    };
    const std::string first = run();
    EXPECT_TRUE(run() == first);
}

TEST_F(DriverTest, ALogWaitLooksOnFromTheLastMatchAndGivesUp) {
    Boot();
    Engine::Log::Info("ping pong");
    Engine::Log::Info("ping");
    // "pong" stands only in the first line, so the search must go on within that line right after
    // the "ping" already matched. The third step then finds the second line, which leaves nothing
    // for the next wait.
    Play("wait-log ping\nwait-log pong\nwait-log ping");
    const double start = Engine::Time::UnscaledNow();
    EXPECT_THAT([this] { Play("wait 0\nwait-log ping"); }, ThrowsMessage<StepFailed>(HasSubstr("steps:2: gave up")));
    EXPECT_NEAR(Engine::Time::UnscaledNow() - start, 300, 0.1);
}

TEST_F(DriverTest, AnOpaqueFaderHidesWhatIsUnderItButNotWhatIsOverIt) {
    m_content.Write("Tables/ScenarioData00001.csv", "Chara,TextJp,TextEg,TextChS,TextChT,Voice\n100,Hi,Hi,Hi,Hi,\n");
    m_content.Write("Tables/SequenceData00001.csv", "Version,7\nCommandType,DataInt,DataFloat,DataString\nText,0 0\n");
    Launch();
    Play("start 1\nwait-text Hi");
    const Halvern::FadeManager& faders = *Halvern::FadeManager::Instance();
    // A half transparent fader covers the button but does not hide it.
    faders.sceneFader->SetColour(Engine::Colors::BLACK.WithAlpha(0.5f));
    EXPECT_TRUE(Sight::AimAtObject("MenuButton"));
    // The overlay's buttons lie under the scene fader, the lines over it.
    faders.sceneFader->SetColour(Engine::Colors::BLACK);
    faders.importantFader->SetColour(Engine::Colors::BLACK.WithAlpha(0.5f));
    EXPECT_TRUE(Sight::SeesText("Hi"));
    EXPECT_FALSE(Sight::AimAtObject("MenuButton"));

    // This fader lies above the text as well, so once it is opaque the text is hidden too.
    faders.importantFader->SetColour(Engine::Colors::BLACK);
    EXPECT_FALSE(Sight::SeesText("Hi"));
}

TEST_F(DriverTest, ALoadReportsEitherWayAndGoesOn) {
    Launch();
    // The address outside the content logs an error but does not end the script, which still
    // reaches the wait for the first load.
    Play("load Textures/System/Bar\nload ../Outside\nwait-log loaded Textures/System/Bar");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("../Outside")));
}

TEST_F(DriverTest, NoFramePassesOnceTheGameHasQuit) {
    Boot();
    const auto frame = Engine::Time::Frame();
    Engine::Application::Quit();
    // A wait for time simply ends after the game has quit, and the system save has been written by
    // then. A wait for something that can no longer happen fails instead.
    Play("wait 1");
    EXPECT_EQ(Engine::Time::Frame(), frame);
    EXPECT_TRUE(exists(m_data.Path() / "GameFile/Save/system"));
    EXPECT_THROW(Play("wait-scene Nowhere"), StepFailed);
}

} // namespace
} // namespace Drive

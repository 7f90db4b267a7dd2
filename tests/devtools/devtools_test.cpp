/*
 * Runs the developer console inside a booted game, driving it with scripted key presses and taps
 * and then looking at the scene, the game data and the log. Most tests start with OpenConsole,
 * which switches the developer option on. One boots without it to show that the console stays
 * hidden, and another calls the stack trace summary directly.
 */
#include "core/app/transition_manager.h"
#include "data/game_data.h"
#include "devtools/debug_logger.h"
#include "devtools/debug_manager.h"
#include "devtools/sound_audition.h"
#include "ingame/stage/adv_background.h"
#include "support/game_test.h"

namespace Halvern {
namespace {

using Engine::Scenes::FindAll;
using testing::ElementsAre;

class DevtoolsTest : public Testing::GameTest {
protected:
    void OpenConsole() {
        // Must come before Boot, which starts the game with these options.
        m_options.launch.isDeveloper = true;
        Boot();
        Play("wait 2\nkey F12");
    }
};

TEST_F(DevtoolsTest, NothingShowsWithoutTheOptionButSuperAutoStillAnswers) {
    Boot();
    Play("key F12\nwait 0.1");
    DebugManager& debug = *DebugManager::Instance();
    EXPECT_FALSE(debug.IsVisibleConsole());

    std::vector<int> answers;
    // Each scenario counts down from its last option and starts over after 0, apart from the
    // others. Scenario 1 with three options gives 2, 1, 0, 2, 1 although scenario 2 comes in
    // between. Scenario 2 answers 3 of four options, then 1 when only two are left, so an answer
    // never exceeds the options on offer.
    for (const auto& [scenario, options] : {std::pair{1, 3}, {1, 3}, {2, 4}, {1, 3}, {1, 3}, {2, 2}, {2, 1}}) {
        answers.push_back(debug.GetNextAutoSelection(scenario, options));
    }
    EXPECT_THAT(answers, ElementsAre(2, 1, 3, 0, 2, 1, 0));
}

TEST_F(DevtoolsTest, TheLogKeepsTenLinesAndFoldsRepeats) {
    OpenConsole();
    Play("tap-text Log lines\nkey F12");
    for (int i = 0; i < 12; ++i) {
        Log::Info("message {0};", i);
    }
    // 150 equal warnings fold into one line, whose counter stops at "99+". With the twelve
    // messages that makes 13 lines for ten places, so messages 0 to 2 drop out and message 3 comes
    // first.
    for (int i = 0; i < 150; ++i) {
        Log::Warning("again");
    }
    Play("wait-text 99+");
    const auto lines = FindAll<DebugLogComponent>();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines.front()->DisplayText(), "message 3;");
    EXPECT_EQ(lines.back()->DisplayText(), "again");
}

TEST(DebugLogComponent, SummarisesTheFirstFrameThatIsNotTheLogs) {
    EXPECT_EQ(DebugLogComponent::GetFirstStackTrace("alone"), "alone");
    // The first frame belongs to the log itself, so the summary is made from the second, keeping
    // the file name without its folder. Text without any frames comes back as it is.
    EXPECT_EQ(
        DebugLogComponent::GetFirstStackTrace("Engine::Log::Write\nLamp::Switch(bool) (at src/lamp.cpp:12)\nmain"),
        "  Src: <b>lamp.cpp</b> / Func: <b>Switch(bool)</b> / Line: <b>12</b>");
}

TEST_F(DevtoolsTest, APresetSetsItsRouteAloneAndLogsOnce) {
    OpenConsole();
    Play("tap-text Flags\ntap-text First route\nwait 0.1");
    const GameData& data = *GameData::Instance();
    // Flags of the first route are set, while its chapter 8 and the second route stay untouched.
    // The preset sets several flags but writes one log line.
    EXPECT_TRUE(data.GetFlag(GameFlags::CompleteChapter1_7) && data.GetFlag(GameFlags::EndingNormal));
    EXPECT_FALSE(data.GetFlag(GameFlags::Route1Chapter8) || data.GetFlag(GameFlags::Route2Chapter0));
    EXPECT_EQ(CountLogged("DebugFlag:"), 1);
}

TEST_F(DevtoolsTest, AnEmptyScenarioListIsHarmless) {
    m_content.Write("General/ScenarioList.yaml", "type: ScenarioListData");
    OpenConsole();
    // Next and Jump are both pressed with nothing to select; the one error comes back and the game
    // runs on.
    Play("tap-text Scenarios\ntap-object Controls/Next\ntap-object Controls/Jump\nwait 0.1");
    EXPECT_THAT(TakeErrors(), ElementsAre("REALLY OOPS: Scenario not selected"));
}

TEST_F(DevtoolsTest, TheAuditionShowsItsStageSoundsAVoiceAndCleansUp) {
    OpenConsole();
    Play("tap-text Sound audition\nwait-text 110Crossing\nwait 1\nkey Space\nwait 0.2");
    const Ref<Engine::CueSource> source = Engine::Scenes::Named("SoundTune")->Find<Engine::CueSource>();
    EXPECT_EQ(FindAll<AdvBackground>().size(), 1u);
    EXPECT_TRUE(source->IsPlaying());
    Play("key Space\nwait 0.1");
    EXPECT_FALSE(source->IsPlaying());

    Play("key F12\ntap-text Back to the title\nwait-scene 020MainTitle\nwait 1");
    // The Ref turns false once its object is destroyed, so this proves that the sound source went
    // away together with the audition's scene.
    EXPECT_FALSE(source || TransitionManager::GetScene(SceneDefine::Crossing));
}

} // namespace
} // namespace Halvern

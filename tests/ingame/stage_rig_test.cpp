/*
 * Tests how the player's anchor and the overlay follow the options, and how scenario rows set
 * those options aside for a while. Each test writes its rows into scenario 700, reads on to a line
 * by its index and looks at the height, the window positioner or the overlay there. The options
 * are changed through the configuration while the scenario runs, so the rig has to react without a
 * reload. Flashes of the menu fader are counted every frame, since a flash may begin and end
 * between two checks.
 */
#include "core/app/fade_manager.h"
#include "data/game_data.h"
#include "engine/flow/stream.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/stage/game_window_positioner.h"
#include "ingame/stage/in_game_ui_controller.h"
#include "ingame/stage/main_position.h"
#include "scenario/messages/message_player.h"
#include "scenario/messages/message_window_controller.h"
#include "support/scenario_test.h"

namespace Halvern {
namespace {

/// The player's anchor and the overlay, in scenarios that set their options aside.
class StageRigTest : public Testing::ScenarioTest {
protected:
    /// Scenario 700 is the opening and then `rows`.
    void StartWith(std::string_view rows) {
        WriteScenario(700, Format("{0}{1}", OPENING, rows));
        StartAt(700);
        Engine::Streams::EveryFrame().Subscribe(m_owner, [this] {
            // Counts only the frame on which a flash begins: off, on, on, off, on makes two. When
            // nothing flashes the && skips the exchange, so the line below it has to record the
            // quiet frame. Without that, the second flash would be missed.
            const bool isFlashing = FadeManager::Instance()->menuFader->IsFading();
            m_flashes += isFlashing && !std::exchange(m_wasFlashing, isFlashing) ? 1 : 0;
            m_wasFlashing = isFlashing;
        });
    }
    /// Taps until the line is shown.
    void ReadOn(int commandIndex) { Play(Format("read-until SequenceIndex: 700, line: {0}\nwait 0.5", commandIndex)); }
    /// The flashes of the menu fader since the last call.
    int TakeFlashes() { return std::exchange(m_flashes, 0); }

    static float ContentsHeight() { return MainPosition::ContentsTransform()->LocalPosition().y; }
    // A step is worth 0.2 units of height: 2 gives 0.4, 3 gives 0.6 and 5 gives 1.
    static void SetHeightOption(int step) { GameData::Instance()->ConfigData().PlayerHeight.SetValue(step); }
    static InGameUIController& Overlay() { return *InGameUIController::Instance(); }

    int m_flashes = 0;
    bool m_wasFlashing = false;
};

TEST_F(StageRigTest, TheHeightOptionRaisesTheViewWithAFlashUnlessAScenarioSetsItAside) {
    StartWith("Text,0 0\nProhibitHeightChange,1\nText,0 1\nProhibitHeightChange,0\nText,0 2\n");
    Play("wait-text Line 0\nwait 1");
    // Discards the flashes of the start, so that only those of the option are counted.
    TakeFlashes();

    SetHeightOption(3);
    // Checked without a wait in between: the height changes together with the option.
    EXPECT_NEAR(ContentsHeight(), 0.6f, 1e-5f);
    ReadOn(4);
    EXPECT_EQ(ContentsHeight(), 0.0f);
    EXPECT_EQ(TakeFlashes(), 2) << "one for the option, one for the prohibition";

    SetHeightOption(5);
    Game().Wait(0.5f);
    EXPECT_EQ(ContentsHeight(), 0.0f) << "the option waits for the prohibition to end";
    EXPECT_EQ(TakeFlashes(), 0);

    // The value chosen during the prohibition was kept and is applied when it ends, with a single
    // flash.
    ReadOn(6);
    EXPECT_NEAR(ContentsHeight(), 1.0f, 1e-5f);
    EXPECT_EQ(TakeFlashes(), 1);
}

TEST_F(StageRigTest, TheNextScenarioStartsWithTheHeightAndTheWindowsFree) {
    // The second scenario has to be written first, because StartWith already starts the one that
    // leads to it.
    WriteScenario(701, Format("{0}Text,0 1\n", OPENING));
    StartWith("ProhibitHeightChange,1\nFixWindowStart,1,30 10\nText,0 0\nSequence,701\n");
    SetHeightOption(2);
    Game().WaitText("Line 0");
    const GameWindowPositioner& windows = *MainPosition::WindowPositioner();
    // No row in scenario 700 takes the fixed window or the prohibition back. What frees them below
    // is the change of scenario.
    ASSERT_TRUE(windows.IsFixedToFront() && windows.IsFixVertical());
    EXPECT_EQ(ContentsHeight(), 0.0f);

    Play("wait 1\ntap 0.5 0.5\nwait-text Line 1");
    EXPECT_FALSE(windows.IsFixedToFront() || windows.IsFixVertical());
    EXPECT_FALSE(MainPosition::Instance()->ProhibitHeightChange());
    // The option set under the prohibition takes effect now: two steps of 0.2.
    EXPECT_NEAR(ContentsHeight(), 0.4f, 1e-5f);
}

TEST_F(StageRigTest, TheOverlayStepsBackWhileTheMenuIsProhibitedAndReturnsAsConfigured) {
    StartWith("Text,0 0\nProhibitOpenMenu,1\nText,0 1\nProhibitOpenMenu,0\nText,0 2\n");
    Play("wait-text Line 0\nwait 1");
    ASSERT_TRUE(Overlay().IsActiveButton());
    Play("tap-text Auto\nwait-text Line 1\nwait 0.5");

    EXPECT_FALSE(Overlay().IsActiveButton());
    EXPECT_FALSE(Player().MessageProcessor().IsAutoMode()) << "auto play ends with the buttons";
    EXPECT_FALSE(Overlay().IsHideSubtitle()) << "the line still shows, so that a tap can go on";

    ReadOn(6);
    EXPECT_TRUE(Overlay().IsActiveButton());
    EXPECT_FALSE(Overlay().IsHideSubtitle() || Overlay().IsHideGuide());
    // The buttons come back, but auto play stays off until it is chosen again.
    EXPECT_FALSE(Player().MessageProcessor().IsAutoMode());
}

TEST_F(StageRigTest, ForcedAutoPlayIsStagedWithoutTheWindowsButALineThatWaitsIsShown) {
    StartWith(
        "Text,0 0\nProhibitOpenMenu,1\nMessageForceMode,4\nCommandAutoWaitOverride,1 2,1\nText,0 1\n"
        "CommandAutoWaitOverride,0 0,0\nMessageForceMode,0\nText,0 2\nProhibitOpenMenu,0\nText,0 3\n");
    Play("wait-text Line 0\nwait 1");
    ReadOn(6);
    // The line is in progress although its window is hidden.
    EXPECT_TRUE(Player().MessageProcessor().WindowController().IsTalking());
    EXPECT_TRUE(Overlay().IsHideSubtitle() && Overlay().IsHideGuide()) << "forced auto play shows no window";
    EXPECT_FALSE(Overlay().IsActiveButton());

    Game().WaitText("Line 2");
    EXPECT_TRUE(MainMenuManager::Instance()->IsProhibitByCommand());
    EXPECT_FALSE(Overlay().IsActiveButton());
    ReadOn(11);
    EXPECT_TRUE(Overlay().IsActiveButton());
}

TEST_F(StageRigTest, ForcedAutoPlayHidesTheWindowsWithTheButtons) {
    StartWith(
        "Text,0 0\nMessageForceMode,4\nCommandAutoWaitOverride,1 2,1\nText,0 1\nCommandAutoWaitOverride,0 0,0\n"
        "MessageForceMode,0\nProhibitOpenMenu,1\nText,0 2\nMessageForceMode,4\nCommandAutoWaitOverride,1 2,1\n"
        "Text,0 3\nCommandAutoWaitOverride,0 0,0\nMessageForceMode,0\nProhibitOpenMenu,0\nText,0 4\n");
    GameData::Instance()->ConfigData().DisplayGuide.SetValue(false);
    Play("wait-text Line 0\nwait 1");
    ReadOn(5);
    EXPECT_TRUE(Player().MessageProcessor().WindowController().IsTalking());
    EXPECT_FALSE(Overlay().IsHideSubtitle()) << "without the buttons nothing steps back";

    // Switched on before the prohibition begins, so that this time there are buttons to step back.
    GameData::Instance()->ConfigData().DisplayGuide.SetValue(true);
    ReadOn(9);
    ASSERT_FALSE(Overlay().IsActiveButton());
    EXPECT_FALSE(Overlay().IsHideSubtitle()) << "a line that waits under the prohibition shows";
    ReadOn(12);
    EXPECT_TRUE(Player().MessageProcessor().WindowController().IsTalking());
    EXPECT_TRUE(Overlay().IsHideSubtitle()) << "the buttons have stepped back already, and the windows follow";
}

} // namespace
} // namespace Halvern

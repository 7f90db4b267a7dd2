/*
 * Reads a short scenario as a player would and checks windows, taps, paging, play modes and
 * emergency stops, many of them by the game clock. Begin comes first in each test: it writes the
 * rows as scenario 9101, boots, starts it and counts pages in m_pages from then on. The helpers
 * then wait for a state of the message player or its window pool before they tap, because the same
 * tap does different things while a window comes in, while its text is typed and once the line is
 * whole.
 */
#include "characters/adv_chara.h"
#include "characters/characters_manager.h"
#include "data/game_data.h"
#include "devtools/debug_manager.h"
#include "engine/base/clock.h"
#include "engine/input/screen.h"
#include "engine/text/visible_text.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/stage/in_game_manager.h"
#include "ingame/stage/in_game_ui_controller.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_window.h"
#include "scenario/messages/message_window_controller.h"
#include "scenario/messages/message_window_wait_icon.h"
#include "support/game_test.h"

namespace Halvern {
namespace {

using PlayModes = MessagePlayer::PlayModes;
using ForceModes = MessagePlayer::ForceModes;

constexpr const char* LINES = R"(Chara,TextJp,TextEg,TextChS,TextChT,Voice
100,-,First.,-,-,
300,-,Second.,-,-,
300,-,Third.,-,-,
100,-,Fourth.,-,-,
300,-,Voiced.,-,-,BLC_0001
300,-,A line that takes a good while longer to type than the others do.,-,-,
100,-,And a thought that takes a good while longer to type than the lines do.,-,-,
)";

class ReadingTest : public Testing::GameTest {
protected:
    /// Boots, and plays the rows, each "Type,ints,floats". The scenario then stands still.
    void Begin(
        const std::vector<std::string>& rows, const std::function<void()>& configure = [] {}) {
        std::string table = "Version,7,,,\nCommandType,DataInt,DataFloat,DataString,Note\n";
        // Every row has five columns. The ",," appended to each fills DataString and Note, so a
        // row given to Begin needs both of its own commas even when it has no floats.
        table += "FadeIn,1,0 0 0 1 0 0 0 0 0.1,,\n";
        for (const std::string& row : rows) {
            table += row + ",,\n";
        }
        // The last Wait keeps the timeline from running past its end, which would be an emergency
        // stop.
        m_content.Write("Tables/SequenceData09101.csv", table + "Wait,,1000,,\n");
        m_content.Write("Tables/ScenarioData09101.csv", LINES);
        Boot();
        // Settings can be changed only once Boot has made the game data, and have to be in place
        // before the start, as a line takes the language that is set when its scenario is loaded.
        // That goes for configure too.
        Config().Language.SetValue(Languages::English);
        configure();
        Play("start 9101");
        Game().WaitUntil([] { return InGameManager::IsReadyInGame(); }, "play");
        // Some tests call Begin more than once, and each round counts from zero.
        m_pages = 0;
        Messages().OnMessagePaged().Subscribe(m_owner, [this] { ++m_pages; });
    }

    static ConfigSave& Config() { return GameData::Instance()->ConfigData(); }
    static MessagePlayer& Messages() { return InGameManager::Timeline()->MessageProcessor(); }
    static MessageWindowController& Pool() { return Messages().WindowController(); }

    // Looks for a part of any visible label, buttons included. A line that is still typing shows
    // just its typed part, so looking for its last words tells whether it is complete.
    static bool Sees(std::string_view text) {
        return std::ranges::any_of(Engine::FindVisibleTexts(),
                                   [&](const auto& label) { return label.text.find(text) != std::string::npos; });
    }

    void Tap() { Play("tap 0.5 0.5\nwait 0.05"); }
    /// Until the newest window has glided in, and takes taps.
    void WaitForRest() {
        Game().WaitUntil([] { return Pool().IsIdling(); }, "the window to rest");
    }
    /// Taps once the line rests in whole, and gives the window the time to hide.
    void ReadPast(const std::string& text) {
        Play("wait-text " + text);
        // The order matters: a tap while the window comes in is lost, and one while the text is
        // typed only completes it. Hiding takes a second, and the page turns at its end, within
        // the 1.1 seconds waited.
        WaitForRest();
        Game().WaitUntil([] { return Messages().IsFinishText(); }, "the whole line");
        Play("tap 0.5 0.5\nwait 1.1");
    }

    /// The game time until the next page.
    float SecondsToPage() {
        const double start = Engine::Time::Now();
        // The count is taken when the wait begins, so a page that has already turned does not end
        // it.
        Game().WaitUntil([this, before = m_pages] { return m_pages > before; }, "a page");
        return static_cast<float>(Engine::Time::Now() - start);
    }

    float SecondsFromWholeLineToPage() {
        // A line that is already whole would have part of its wait behind it, and the time
        // measured would be too short.
        EXPECT_FALSE(Messages().IsFinishText());
        Game().WaitUntil([] { return Messages().IsFinishText(); }, "the whole line");
        return SecondsToPage();
    }

    int m_pages = 0;
};

TEST_F(ReadingTest, ATapCompletesTheLineAndTheNextPagesItThroughAPoolOfThree) {
    Begin({"Text,0 5,", "Text,0 1,", "Text,0 2,", "Text,0 3,"});
    Play("wait-text A line that");
    // Kept to see the pool go round: the four lines use windows one, two, three and then this one
    // again.
    const Ref<MessageWindow> firstWindow = Pool().LastWindow();
    Tap();
    EXPECT_FALSE(Sees("the others do.")) << "a window that glides in takes no tap";
    WaitForRest();
    ASSERT_FALSE(Messages().IsFinishText());
    Tap();
    EXPECT_TRUE(Sees("the others do."));
    // Holding for 0.6 seconds is not a tap and must not turn the page.
    Play("hold 0.5 0.5 0.6\nwait 2");
    EXPECT_EQ(m_pages, 0);

    ReadPast("the others do.");
    ReadPast("Second.");
    EXPECT_NE(Pool().LastWindow(), firstWindow);
    ReadPast("Third.");
    Play("wait-text Fourth.");
    EXPECT_EQ(Pool().LastWindow(), firstWindow);
    EXPECT_EQ(m_pages, 3);
    EXPECT_FALSE(Sees("Belcote"));
}

TEST_F(ReadingTest, AWindowGlidesInForASecondTypesAfterAQuarterAndHidesForASecond) {
    Begin({"Text,0 5,", "Text,0 1,"});
    Game().WaitUntil([] { return Pool().IsTalking(); }, "the line");
    const double opened = Engine::Time::Now();
    // Shared with the handler, which may still be called after this function has returned. The -1
    // makes the check fail if typing never starts.
    const auto typingAfter = std::make_shared<double>(-1);
    Pool().LastWindow()->MessageText().OnStartFade().Subscribe(m_owner,
                                                               [=] { *typingAfter = Engine::Time::Now() - opened; });
    WaitForRest();
    EXPECT_NEAR(Engine::Time::Now() - opened, 1, 0.05);
    EXPECT_NEAR(*typingAfter, 0.25, 0.05);

    Game().WaitUntil([] { return Messages().IsFinishText(); }, "the whole line");
    Game().Tap({0.5f, 0.5f});
    EXPECT_NEAR(SecondsToPage(), 1, 0.05);
}

TEST_F(ReadingTest, AutoPlayWaitsLongerAfterAMonologue) {
    // Lines that are still typing when their windows come to rest.
    Begin({"Text,0 1,", "Text,0 6,", "Text,0 5,"});
    // Both times run from the whole line to the page, so the different lengths of the two lines do
    // not matter, and what remains is the longer wait after the monologue.
    Play("wait-text Second.\ntap-text Auto\nwait-text And a thought");
    const float afterMonologue = SecondsFromWholeLineToPage();
    Play("wait-text A line that");
    EXPECT_NEAR(afterMonologue - SecondsFromWholeLineToPage(), 0.8f, 0.1f);
}

TEST_F(ReadingTest, AutoPlayLetsAShortLineComeInAndRestBeforeItHidesAndPages) {
    Begin({"Text,0 0,", "Text,0 1,", "Text,0 2,"});
    Play("wait-text First.\nwait 0.3\ntap-text Auto");
    // Lets the rest of the first line go by, so that the next measurement covers the second line
    // from its start to its page.
    SecondsToPage();
    // Its text and its wait are over well within the second that the window takes to come in.
    const float shown = SecondsToPage();
    EXPECT_NEAR(shown, 2, 0.1) << "a second to come in, and a second to hide";
}

TEST_F(ReadingTest, WithoutSubtitlesLinesAdvanceAloneAndOnlyUnvoicedOnesShow) {
    Begin({"Text,0 4,", "Text,0 0,", "WaitInput,,"}, [] { Config().DisplaySubTitle.SetValue(false); });
    Game().WaitUntil([] { return Pool().IsIdling() && Messages().IsFinishText(); }, "the voiced line");
    EXPECT_FALSE(Sees("Voiced."));
    Play("wait-text First.\nwait 5");
    // Two lines and the WaitInput row, which counts as a page and here goes on without a tap.
    EXPECT_EQ(m_pages, 3);
}

TEST_F(ReadingTest, AnOverriddenWaitPagesMidLineAndLeavesNothingIdling) {
    Begin({"Text,0 0,", "CommandAutoWaitOverride,1 0,0.6", "Text,0 5,", "CommandAutoWaitOverride,0,", "WaitInput,,"});
    Play("wait-text First.\ntap-text Auto");
    SecondsToPage();
    // The override counts from the start of the line. After 0.6 seconds the window is still coming
    // in, and the line is paged all the same.
    EXPECT_NEAR(SecondsToPage(), 0.6f, 0.05f);
    EXPECT_TRUE(Messages().IsHideAllWindows());
    EXPECT_LT(SecondsToPage(), 2);
}

TEST_F(ReadingTest, APageThatOvertakesAHideTurnsOnlyOneLine) {
    Begin({"Text,0 0,", "Text,0 1,"});
    Play("wait-text First.");
    WaitForRest();
    Tap();
    ASSERT_TRUE(Messages().IsPlayingHide());
    // The tap has already begun to hide the line, and a page is due when that ends. Auto play
    // turns it earlier, and the end of the hide must not turn a second one.
    Messages().OnProcessAuto();
    Play("wait 2");
    EXPECT_EQ(m_pages, 1);
    EXPECT_TRUE(Sees("Second."));
}

TEST_F(ReadingTest, ALineThatWasHiddenButNotPagedIsRecovered) {
    Begin({"Text,0 0,", "WaitInput,,"});
    Play("wait-text First.");
    WaitForRest();
    // Hides the line without a page, which would leave the scenario waiting for a line that nobody
    // can tap. The page has to come by itself, and the next one belongs to WaitInput.
    Messages().FadeOut();
    Play("wait 3");
    EXPECT_EQ(m_pages, 1);
    Tap();
    EXPECT_EQ(m_pages, 2);
}

TEST_F(ReadingTest, SkipModePagesInEveryFrameAndPassesWaitsUntilACommandForbidsIt) {
    Begin({"Text,0 0,", "Wait,,1000", "WaitInput,,", "Text,0 5,", "Text,0 1,", "MessageForceMode,2,", "Text,0 3,"});
    Game().WaitText("First.");
    // The overlay knows only normal and auto play, and would switch back at the end of the frame.
    InGameUIController::Instance()->SetEnabled(false);
    Messages().SetPlayMode(PlayModes::Skip);
    SecondsToPage();
    EXPECT_TRUE(Messages().IsFinishText());
    // A Wait of 1000 and a WaitInput lie between these pages, so the limit fails if either of them
    // is obeyed.
    EXPECT_LT(SecondsToPage() + SecondsToPage(), 0.04f);

    Play("wait-text Fourth.\nwait 3");
    EXPECT_EQ(Messages().CurrentMode(), PlayModes::Normal);
    EXPECT_EQ(m_pages, 3);
    EXPECT_FALSE(Sees("Second."));
}

TEST_F(ReadingTest, SuperAutoReadsOnWhateverTheOverlayAndTheCommandsWant) {
    Begin({"Text,0 0,", "MessageForceMode,1,", "ProhibitOpenMenu,1,", "Text,0 1,", "ProhibitOpenMenu,0,", "Text,0 3,"});
    Game().WaitText("First.");
    DebugManager::Instance()->SetSuperAutoMode(true);
    Game().WaitText("Fourth.");
    EXPECT_TRUE(Messages().IsAutoMode());

    DebugManager::Instance()->SetSuperAutoMode(false);
    // The fourth line stays for these three seconds, so the count remains at the two lines before
    // it.
    Game().Wait(3);
    EXPECT_FALSE(Messages().IsAutoMode());
    EXPECT_EQ(m_pages, 2);
}

TEST_F(ReadingTest, ForceModesEndThePlayModesThatTheyForbid) {
    struct Case {
        PlayModes before;
        ForceModes force;
        PlayModes during;
    };
    // Each case gives the mode before, the force and the mode that must result. NoAuto leaves
    // skipping alone and NoSkip leaves auto play alone. The last case ends in forced auto play, so
    // the check after the loop also shows that Freedom returns it to Normal.
    const Case cases[] = {
        {PlayModes::Auto, ForceModes::NoAuto, PlayModes::Normal},
        {PlayModes::Skip, ForceModes::NoAuto, PlayModes::Skip},
        {PlayModes::Skip, ForceModes::NoSkip, PlayModes::Normal},
        {PlayModes::Auto, ForceModes::NoSkip, PlayModes::Auto},
        {PlayModes::Auto, ForceModes::NoAutoSkip, PlayModes::Normal},
        {PlayModes::Skip, ForceModes::ForceAuto, PlayModes::Auto},
    };
    Begin({});
    for (const Case& test : cases) {
        Messages().SetPlayMode(test.before);
        Messages().ChangeForceMode(test.force);
        EXPECT_EQ(Messages().CurrentMode(), test.during) << Engine::EnumName(test.force);
        Messages().ChangeForceMode(ForceModes::Freedom);
    }
    EXPECT_EQ(Messages().CurrentMode(), PlayModes::Normal);
}

TEST_F(ReadingTest, TheShakeLandsOnTheSecondLineAfterItsRow) {
    Begin({"ShakeWindow,,1", "Text,0 0,", "Text,0 1,"});
    Play("wait-text First.");
    WaitForRest();
    Play("wait 0.2");
    EXPECT_FALSE(Pool().LastWindow()->IsShake());
    ReadPast("First.");
    Play("wait-text Second.");
    WaitForRest();
    Play("wait 0.2");
    // The shake moves this child and not the window itself, and must put it back at exactly zero.
    const Ref<GameObject> contents = Pool().LastWindow()->Object().Find("Contents");
    EXPECT_NE(contents->LocalPosition(), Vector3(0));
    Play("wait 1");
    EXPECT_EQ(contents->LocalPosition(), Vector3(0));
}

TEST_F(ReadingTest, ThePassThroughKeepsItsHalfAlphaAndALongFrameDoesNotOvershoot) {
    Begin({"WindowThroughEffect,,", "Text,0 0,"});
    Game().WaitUntil([] { return Pool().IsTalking(); }, "the line");
    const auto text = Pool().LastWindow()->MessageText().GetComponent<Engine::Label>();
    // One frame of 0.3 seconds is longer than the quarter second before typing starts. The fade of
    // the window must stop at 1, while the text still holds its half alpha and reaches 1 later.
    Play("stall 0.3\nwait 0.05");
    EXPECT_EQ(Pool().LastWindow()->Data().GetFadeAlpha(), 1);
    EXPECT_EQ(text->GetColor().a, 0.5f);
    Play("wait 0.5");
    EXPECT_EQ(text->GetColor().a, 1);
}

TEST_F(ReadingTest, AnEmergencyLineTakesTheOldestWindowOfAFullPoolAndShowsItsWaitIcon) {
    Begin({"Text,0 0,", "Text,0 1,", "Text,0 2,"});
    Play("wait-text First.");
    const Ref<MessageWindow> oldest = Pool().LastWindow();
    ReadPast("First.");
    ReadPast("Second.");
    Play("wait-text Third.");
    const Ref<MessageWindow> third = Pool().LastWindow();
    // All three windows are in use, so the stop takes the one of the first line. The third keeps
    // its resting order. The stop logs one error itself.
    InGameManager::Timeline()->EmergencyStop("the reason");
    Play("wait 1.5");
    EXPECT_EQ(Pool().LastWindow(), oldest);
    EXPECT_TRUE(Sees("the reason"));
    EXPECT_TRUE(oldest->Object().GetComponentInChildren<MessageWindowWaitIcon>());
    EXPECT_EQ(third->Data().GetOrder(), MessageWindowData::RESTING_ORDER) << "nothing was paged";
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ReadingTest, AnEmergencyLineShowsEvenWithoutSubtitlesAndAfterAProhibition) {
    Begin({"ProhibitOpenMenu,1,"}, [] { Config().DisplaySubTitle.SetValue(false); });
    Play("wait 1");
    InGameManager::Timeline()->EmergencyStop("the reason");
    Play("wait 1");
    EXPECT_TRUE(Sees("the reason"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ReadingTest, AnEmergencyStopLiftsForcedAutoEvenInSuperAuto) {
    Begin({"MessageForceMode,4,", "Wait,,1000"});
    Game().WaitUntil([] { return Messages().ForceMode() == ForceModes::ForceAuto; }, "forced auto");
    DebugManager::Instance()->SetSuperAutoMode(true);
    Game().WaitFrames(2);

    InGameManager::Timeline()->EmergencyStop("the reason");
    // No frame passes in between, so it is the stop itself that lifts the force, although super
    // auto is on.
    EXPECT_EQ(Messages().ForceMode(), ForceModes::Freedom);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ReadingTest, ADialogueWindowStartsAtTheSpeakersHeadAtAnyScreenSize) {
    Begin({"CharaPosition,300 0 0,-1.5 0 5", "CharaOn,0 300,0", "Wait,,1", "Text,0 1,"},
          [] { Engine::Screen::Resize(800, 600); });
    Game().WaitUntil([] { return Pool().IsTalking(); }, "the line");
    // The window may have moved by the time it is noticed, so it is put back to the start of its
    // way. Both points are compared on the screen, as they may differ in depth.
    Pool().LastWindow()->Data().SetPositionToOrder(0);
    const auto onScreen = [](const GameObject& object) {
        return Vector2(Engine::Camera::Main()->WorldToScreenPoint(object.Position()));
    };
    const Ref<GameObject> head = CharactersManager::Instance()->GetChara(CharaID::BELCOTE)->Head();
    EXPECT_LT(glm::distance(onScreen(Pool().LastWindow()->Object()), onScreen(*head)), 3);
}

TEST_F(ReadingTest, UnderAMenuProhibitionOnlyTheButtonsGo) {
    Begin({"Text,0 0,", "ProhibitOpenMenu,1,", "Wait,,0.5", "Text,0 1,", "Text,0 2,", "ProhibitOpenMenu,0,"});
    ReadPast("First.");
    Play("wait-text Second.");
    // The buttons have had the Wait of 0.5 to go. Taps on the lines must still turn pages, or
    // ReadPast would not reach the third.
    EXPECT_FALSE(Sees("Menu"));
    ReadPast("Second.");
    ReadPast("Third.");
    Play("wait-text Menu");
}

TEST_F(ReadingTest, SwitchingAutoPlayOnSwallowsTheNextTapOnALineAndSwitchingItOffDoesNot) {
    // The prohibition ends auto play, and the line waits for the player.
    Begin({"Text,0 0,", "ProhibitOpenMenu,1,", "Text,0 1,"});
    Play("wait-text First.\nwait 0.3\ntap-text Auto\nwait-text Second.\nwait 0.5");
    ASSERT_FALSE(Messages().IsAutoMode());
    // Auto play may have turned a page before it was barred, so the checks compare with this count
    // and not with a fixed one.
    const int pages = m_pages;
    ReadPast("Second.");
    EXPECT_EQ(m_pages, pages) << "the first tap after switching auto play on";
    ReadPast("Second.");
    EXPECT_EQ(m_pages, pages + 1);

    Begin({"Text,0 0,", "Text,0 1,"});
    Play("wait-text First.\nwait 0.3\ntap-text Auto\nwait 0.1\ntap-text Auto");
    ASSERT_FALSE(Messages().IsAutoMode());
    ReadPast("First.");
    EXPECT_EQ(m_pages, 1) << "the first tap after switching auto play off";
}

TEST_F(ReadingTest, AutoPlayEndsWhereARowBarsItAndDoesNotComeBackWhenTheBarIsLifted) {
    for (const ForceModes mode : {ForceModes::NoAuto, ForceModes::NoAutoSkip}) {
        // The force is lifted only after the second line, so the third shows whether auto play
        // comes back: four seconds without a page mean that it does not.
        Begin({"Text,0 0,", Format("MessageForceMode,{0},", Engine::ToInt(mode)), "Text,0 1,", "MessageForceMode,0,",
               "Text,0 2,"});
        Play("wait-text First.\nwait 0.3\ntap-text Auto\nwait-text Second.\nwait 4");
        EXPECT_EQ(m_pages, 1) << Engine::EnumName(mode);
        EXPECT_FALSE(Messages().IsAutoMode()) << Engine::EnumName(mode);
        // The first tap is swallowed for the switch to auto play.
        ReadPast("Second.");
        ReadPast("Second.");
        Play("wait-text Third.\nwait 4");
        EXPECT_EQ(m_pages, 2) << Engine::EnumName(mode);
        EXPECT_FALSE(Messages().IsAutoMode()) << Engine::EnumName(mode);
    }
}

TEST_F(ReadingTest, TheSlideThatClosesTheMenuLeavesTheLineWhereItWas) {
    Begin({"Text,0 0,", "Text,0 1,"});
    Play("wait-text First.\nwait 0.3\ntap-text Menu\nwait 1");
    ASSERT_TRUE(MainMenuManager::Instance()->IsOpened());
    // The finger crosses the middle of the screen, where the other tests tap the line. Letting go
    // there must close the menu without counting as a tap.
    Play("swipe 0.02 0.5 0.7 0.5 0.3\nwait 1.5");
    EXPECT_FALSE(MainMenuManager::Instance()->IsOpened());
    EXPECT_EQ(m_pages, 0);
    ReadPast("First.");
    EXPECT_EQ(m_pages, 1);
}

TEST_F(ReadingTest, ButtonsNeverPageAndDoNothingWhileHidden) {
    Begin({"Text,0 0,"});
    Play("wait-text First.\nwait 0.3\ntap-text Auto\nwait 0.1");
    EXPECT_TRUE(Messages().IsAutoMode());
    Play("tap-text Auto\nwait 3");
    EXPECT_FALSE(Messages().IsAutoMode());
    EXPECT_EQ(m_pages, 0);

    m_content.Write("Settings/DisableMainMenuSequence.yaml", "{type: DisableMainMenuSequence, sequenceIds: [9101]}");
    Begin({"Text,0 0,"});
    // The tap goes by position, as a hidden button shows no text to look for. The setting was
    // written before this second Begin, which boots again.
    Play("wait-text First.\ntap 0.826 0.05\nwait 0.1");
    EXPECT_FALSE(Sees("Auto"));
    EXPECT_FALSE(Messages().IsAutoMode());
}

} // namespace
} // namespace Halvern

#include "characters/characters_manager.h"
#include "characters/props/scene_prop_controller.h"
#include "core/app/master_manager.h"
#include "core/platform/play_area_manager.h"
#include "data/local_data.h"
#include "devtools/debug_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/collider.h"
#include "ingame/choice/selection_controller.h"
#include "ingame/choice/selection_cursors.h"
#include "ingame/choice/selection_object.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/stage/adv_background.h"
#include "ingame/stage/flashback_root.h"
#include "scenario/messages/message_player.h"
#include "support/scenario_test.h"

namespace Halvern {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// The two stand six units apart at the same depth, so that each head gives a tap point of its own.
constexpr std::string_view PLACES = "CharaPosition,300 0 0,-3 0 8\nCharaPosition,500 0 0,3 0 8\n";
// Kept apart from PLACES so that a test can leave it out of the start and put it after a line of
// text instead.
constexpr std::string_view ENTRANCE = "CharaOn,0 300 500,0\n";
/// Belcote leads to scenario 501, and Delphy to 502.
constexpr std::string_view CHOICE = "Selection,2 0 0 0 300 0 0 501 0 0 500 0 0 502\n";

class ChoiceTest : public Testing::ScenarioTest {
protected:
    /// Plays scenario 500, in which those two stand on the stage before `rows`.
    void StartWith(std::string_view rows, std::string_view entrance = ENTRANCE) {
        WriteScenario(500, Format("{0}{1}{2}{3}", PLACES, entrance, OPENING, rows));
        WriteScenario(501, Format("{0}Text,0 1\n", OPENING));
        WriteScenario(502, Format("{0}Text,0 2\n", OPENING));
        StartAt(500);
    }
    // The prompt alone is not enough: the tests tap right after this, so it gives the choice a
    // further 0.6 seconds to settle.
    void WaitForChoice() { Play("wait-text Tap to choose\nwait 0.6"); }
    void Tap(CharaID id) {
        // The head is looked up at the moment of the tap, since its place on the screen depends on
        // the camera and on the character's pose. The viewport and the tap count y from opposite
        // edges: a head at 0.7 is tapped at 0.3.
        const Vector3 point =
            PlayAreaManager::Instance()->EyeCamera()->WorldToViewportPoint(Chara(id).Head()->Position());
        Game().Tap({point.x, 1.0f - point.y});
    }

    static AdvChara& Chara(CharaID id) { return *CharactersManager::Instance()->GetChara(id); }
    static SelectionController& Presenter() { return Player().SelectionProcessor(); }
    static size_t TargetCount() { return Engine::Scenes::FindAll<SelectionObject>().size(); }
    // Counts active cursors only; a test that may meet a hidden one has to search with
    // IncludeInactive itself.
    static size_t CursorCount() { return Engine::Scenes::FindAll<CursorScaler>().size(); }
};

TEST_F(ChoiceTest, ATapLeadsToTheOptionsScenarioBehindAFade) {
    StartWith(CHOICE);
    WaitForChoice();
    EXPECT_EQ(CursorCount(), 2u);
    EXPECT_TRUE(MainMenuManager::Instance()->GetProhibitions(MainMenuManager::MenuMode::SkipMode));

    // The outline's colour is read twice, half a second apart, and must have changed by itself.
    // The tap in between hits neither character, so it must not decide anything.
    const Color pulse = Chara(CharaID::DELPHY).Model()->OutlineColor();
    Play("tap 0.5 0.3\nwait 0.5");
    EXPECT_FALSE(Presenter().IsDecided());
    EXPECT_NE(Chara(CharaID::DELPHY).Model()->OutlineColor(), pulse);

    // The first tap decides and the second must be ignored. Delphy is the second option and
    // indexes count from 0, so the stored index stays 1. The choice still counts as being selected
    // here, because the fade has yet to run.
    Tap(CharaID::DELPHY);
    Tap(CharaID::BELCOTE);
    EXPECT_TRUE(Presenter().IsSelecting());
    EXPECT_EQ(LocalData::Instance()->LastSelectionIndex(), 1);
    EXPECT_EQ(Chara(CharaID::DELPHY).Model()->OutlineColor(), Colors::WHITE);
    EXPECT_EQ(Chara(CharaID::BELCOTE).Model()->OutlineSize(), 0.0f);

    Game().WaitText("Line 2");
    // Both counts are unsigned, so the sum is zero only if neither a target nor a cursor is left.
    EXPECT_EQ(TargetCount() + CursorCount(), 0u);
    EXPECT_FALSE(LocalData::Instance()->IsOmitNextAutoSave());
    EXPECT_FALSE(MainMenuManager::Instance()->GetProhibitions(MainMenuManager::MenuMode::SkipMode));
}

TEST_F(ChoiceTest, AutoPlayEndsAtAChoiceAndStaysOffInTheNextScenario) {
    StartWith(Format("Text,0 0\n{0}", CHOICE));
    Play("wait-text Line 0\nwait 0.3\ntap-text Auto");
    WaitForChoice();
    EXPECT_FALSE(Player().MessageProcessor().IsAutoMode());
    Tap(CharaID::DELPHY);
    // The extra half second would reveal auto play being switched on again shortly after the new
    // scenario's line appears.
    Play("wait-text Line 2\nwait 0.5");
    EXPECT_FALSE(Player().MessageProcessor().IsAutoMode());
}

TEST_F(ChoiceTest, TheFinaleGoesStraightOnToTheNextRow) {
    StartWith(
        "Selection,2 1 0 0 300 0 0 501 0 0 500 0 0 502\n"
        "LogicIfFlag,4 1 1\nText,0 7\nLogicElse\nText,0 8\nLogicEndIf\n");
    WaitForChoice();
    Tap(CharaID::DELPHY);
    // Two frames are enough here, whereas an ordinary choice is still selecting after the tap
    // while it fades.
    Game().WaitFrames(2);
    EXPECT_FALSE(Presenter().IsSelecting());
    Game().WaitText("Line 7");
}

TEST_F(ChoiceTest, AnOptionWithoutItsSubjectIsLeftOutAndTheOthersKeepTheirIndexes) {
    // After the count and the final mark, each option takes six numbers. The second of them picks
    // the kind of subject (0 a character, 1 a prop, 2 a focus window) and the last is the
    // scenario. Here the first three options lack their subjects and only Delphy's, the fourth,
    // can be shown.
    StartWith("Selection,4 0 0 0 4242 0 0 501 0 1 0 0 0 501 0 2 9 0 0 501 0 0 500 0 0 502\n");
    WaitForChoice();
    // Each names the row of the choice.
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(EndsWith("SequenceData00500.csv:8: REALLY OOPS: Selection couldn't get character '4242' object."),
                    EndsWith("SequenceData00500.csv:8: REALLY OOPS: Selection couldn't get Prop Controller 'Static'."),
                    EndsWith("SequenceData00500.csv:8: REALLY OOPS: Selection couldn't get Focus Window '9' object.")));
    EXPECT_EQ(CursorCount(), 1u);
    Tap(CharaID::DELPHY);
    Game().WaitText("Line 2");
    // The index is the option's place in the row, not its place among the targets shown: the only
    // target left answers 3, not 0.
    EXPECT_EQ(CountLogged("OnSelection End: ID = 3"), 1);
}

TEST_F(ChoiceTest, AnOptionPinnedToAPropShowsItAndOneWhosePropIsMissingIsLeftOut) {
    WriteScenario(500, "Scene,9\nFadeIn,1,0 0 0 1 0 0 0 0 0.1\nSelection,2 0 0 1 1 6 0 501 0 1 1 99 0 502\n");
    WriteScenario(501, Format("{0}Text,0 1\n", OPENING));
    WriteScenario(502, Format("{0}Text,0 2\n", OPENING));
    StartAt(500);
    WaitForChoice();
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(testing::StartsWith("Prop OOPS: Prop index '99' is out of range."),
                    EndsWith("SequenceData00500.csv:5: REALLY OOPS: Selection couldn't get Prop '99' object.")));
    EXPECT_EQ(TargetCount(), 1u);
    const Ref<BaseProp> prop = Player().CurrentBackground()->GetProp(PropDefines::PropType::Dynamic, 6);
    ASSERT_TRUE(prop);
    EXPECT_TRUE(prop->IsVisible());
}

TEST_F(ChoiceTest, AnOptionPinnedToAKindOfPropThatTheStageHasNoneOfLogsItsIndex) {
    WriteScenario(500, "Scene,9\nFadeIn,1,0 0 0 1 0 0 0 0 0.1\nWait,,1\nSelection,2 0 0 1 1 6 0 501 0 1 0 0 0 502\n");
    WriteScenario(501, Format("{0}Text,0 1\n", OPENING));
    WriteScenario(502, Format("{0}Text,0 2\n", OPENING));
    StartAt(500);
    // The stage has to be there before its list can be emptied, and the one-second Wait row holds
    // the choice back until that is done.
    Game().WaitUntil([] { return Player().CurrentBackground() && Player().CurrentBackground()->StaticProps(); },
                     "the stage");
    // With no static props left, even index 0 is out of range.
    Player().CurrentBackground()->StaticProps()->SetPropTemplateList({});
    WaitForChoice();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::StartsWith("Prop OOPS: Prop index '0' is out of range."),
                            EndsWith("SequenceData00500.csv:6: REALLY OOPS: Selection couldn't get Prop '0' object.")));
    EXPECT_EQ(TargetCount(), 1u);
}

TEST_F(ChoiceTest, AChoiceWithoutAnyTargetStopsTheScenario) {
    StartWith("Selection,1 0 0 0 4242 0 0 501\n");
    Game().WaitText("緊急停止しました");
    EXPECT_EQ(Player().LegacyWait(), TimelinePlayer::WaitMode::Emergency);
    EXPECT_FALSE(Presenter().IsSelecting());
    // The missing character accounts for one error, as in the test with four options; the other
    // comes with the stop.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(ChoiceTest, AHardSkipStopsAtAChoiceThatWorksThoughItPassedOverTheEntrance) {
    StartWith(Format("Text,0 0\n{0}Text,0 3\n{1}", ENTRANCE, CHOICE), "");
    Game().WaitText("Line 0");
    Player().StartHardSkip();
    WaitForChoice();
    Tap(CharaID::BELCOTE);
    Game().WaitText("Line 1");
}

TEST_F(ChoiceTest, AHardSkipBringsTheStageBackFromAFlashback) {
    StartWith(Format("FlashBackStart,-1\nText,0 0\nFlashBackEnd\n{0}", CHOICE));
    Game().WaitText("Line 0");
    // Taken while the flashback shows, as the value that must be gone once the skip has passed
    // over the FlashBackEnd row.
    const Engine::Fog flashbackFog = Engine::Environment::Current().fog;
    Player().StartHardSkip();
    WaitForChoice();
    EXPECT_FALSE(Player().FlashbackProcessor().IsPlaying());
    EXPECT_NE(Engine::Environment::Current().fog.color, flashbackFog.color);
    Tap(CharaID::BELCOTE);
    Game().WaitText("Line 1");
}

TEST_F(ChoiceTest, AHardSkipBringsTheStageBackFromBehindABokehSphere) {
    StartWith(Format("BokeSphereStart,0 1,0 0 0 0\nText,0 0\nBokeSphereEnd\n{0}", CHOICE));
    Game().WaitText("Line 0");
    // Without this the check after the skip would also hold if the sphere had never been made.
    ASSERT_TRUE(Engine::Scenes::FindObject("BokeSphere"));
    Player().StartHardSkip();
    WaitForChoice();
    EXPECT_FALSE(Engine::Scenes::FindObject("BokeSphere"));
    EXPECT_EQ(PlayAreaManager::Instance()->CurrentLayerMode(), PlayAreaManager::LayerModes::Normal);
}

TEST_F(ChoiceTest, AHardSkipBringsTheStageBackFromBehindAColourAtAnyPointOfItsFade) {
    constexpr std::string_view TO_RED = "FadeWithoutText,,1 0 0 0 1 0 0 1 1\n";
    constexpr std::string_view FROM_RED = "FadeWithoutTextEnd,,1 0 0 0 1 0 0 1 1\n";
    // Half a second after the tap the fade is still running, and after three seconds the colour
    // covers the stage. The skip has to undo both states.
    for (const float seconds : {0.5f, 3.0f}) {
        SCOPED_TRACE(seconds);
        StartWith(Format("Text,0 0\n{0}Text,0 3\n{1}{2}", TO_RED, FROM_RED, CHOICE));
        Play("wait-text Line 0\nwait 1");
        const Engine::Camera& eye = *PlayAreaManager::Instance()->EyeCamera();
        // The pair holds copies, while `eye` goes on showing the camera's present state, so the
        // two can be compared after the skip.
        const auto stageView = std::pair(eye.ClearColor(), eye.CullingMask());
        Play("tap 0.5 0.5");
        Game().Wait(seconds);
        // Makes sure that each round starts where it means to: at 0.5 the mask is still the
        // stage's, and at 3 it has changed.
        ASSERT_EQ(eye.CullingMask() == stageView.second, seconds < 1);

        Player().StartHardSkip();
        WaitForChoice();
        EXPECT_EQ(std::pair(eye.ClearColor(), eye.CullingMask()), stageView);
    }
}

TEST_F(ChoiceTest, TargetsTakeNoTapsUnderTheMenuEvenIfItOpenedFirst) {
    StartWith(Format("Wait,,2\n{0}", CHOICE));
    Game().WaitUntil([] { return Presenter().IsSelecting(); }, "the choice");
    // Selecting begins before the targets appear, so the menu is already opening when they are
    // made. The wait of 1.5 seconds then lets them come up beneath it.
    MainMenuManager::Instance()->OpenMenu(MainMenuManager::MenuMode::Home);
    Game().Wait(1.5f);
    ASSERT_TRUE(MainMenuManager::Instance()->IsOpened());
    ASSERT_EQ(TargetCount(), 2u);
    for (const Ref<SelectionObject>& target : Engine::Scenes::FindAll<SelectionObject>()) {
        EXPECT_FALSE(target->GetComponent<Engine::Collider>()->IsEnabled());
    }

    MainMenuManager::Instance()->CloseMenu();
    WaitForChoice();
    Tap(CharaID::BELCOTE);
    Game().WaitText("Line 1");
}

TEST_F(ChoiceTest, TheCursorTakesItsFirstSideAsTheTargetsAppearEvenUnderTheMenu) {
    StartWith("Wait,,2\nSelection,1 0 0 0 300 0 0 501\n");
    // The final choice runs up and down, and its first target is the upper one.
    for (const bool isFinal : {false, true}) {
        SCOPED_TRACE(isFinal);
        // The two-second Wait row leaves time to set this before the choice begins, in the second
        // round as well.
        Presenter().FinalSelection = isFinal;
        Game().WaitUntil([] { return Presenter().IsSelecting(); }, "the choice");
        MainMenuManager::Instance()->OpenMenu(MainMenuManager::MenuMode::Home);
        Game().WaitUntil([] { return TargetCount() == 1; }, "the target");
        // Includes inactive objects, so that the cursor is found even while the menu keeps it
        // hidden.
        const auto cursors = Engine::Scenes::FindAll<CursorScaler>(Engine::Search::IncludeInactive);
        ASSERT_EQ(cursors.size(), 1u);
        EXPECT_EQ(cursors.front()->Object().Find("Mark/LineLeft")->IsActiveSelf(), !isFinal);
        EXPECT_EQ(cursors.front()->Object().Find("Mark/LineRight")->IsActiveSelf(), isFinal);

        MainMenuManager::Instance()->CloseMenu();
        MasterManager::Instance()->StartScenario(500);
        // The old choice must be gone first, or the next round would take it for the new one.
        Game().WaitUntil([] { return !Presenter().IsSelecting() && TargetCount() == 0; }, "the choice's end");
    }
    Presenter().FinalSelection = false;
}

TEST_F(ChoiceTest, RestartingPlayDropsTheChoiceAtAnyStage) {
    StartWith(CHOICE);
    // Breaks off the choice once just after it began and once when it is fully up, each time with
    // and without a fade.
    for (const float secondsIn : {0.1f, 1.5f}) {
        for (const bool withFade : {true, false}) {
            Game().WaitUntil([] { return Presenter().IsSelecting(); }, "the choice");
            Game().Wait(secondsIn);
            std::vector<int> answers;
            Presenter().EndSelectionObservable().Subscribe(m_owner, [&](int index) { answers.push_back(index); });

            MasterManager& master = *MasterManager::Instance();
            withFade ? master.StartScenarioWithFade(501) : master.StartScenario(501);
            Play("wait-text Line 1\nwait 1");
            // A dropped choice reports its end once, with -1, which is no option's index.
            EXPECT_EQ(answers, std::vector{-1});
            EXPECT_EQ(TargetCount() + CursorCount(), 0u);
            master.StartScenario(500);
        }
    }
}

TEST_F(ChoiceTest, SuperAutoAnswersWithoutShowingAnything) {
    StartWith(CHOICE);
    DebugManager::Instance()->SetSuperAutoMode(true);
    // The wait also ends if a choice does show. Scenario 500 is then still loaded, so the next
    // check fails at once instead of the wait running out.
    Game().WaitUntil([] { return Presenter().IsSelecting() || Player().LoadedScenarioID() != 500; }, "an answer");
    EXPECT_EQ(Player().LoadedScenarioID(), 502);
}

} // namespace
} // namespace Halvern

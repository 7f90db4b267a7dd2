#include "characters/avatar/avater_object.h"
#include "characters/avatar/player_avater.h"
#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "ingame/choice/selection_controller.h"
#include "ingame/stage/main_position.h"
#include "support/scenario_test.h"

namespace Halvern {
namespace {

class ChaptersTest : public Testing::ScenarioTest {
protected:
    ChaptersTest() {
        m_content.Write("General/ScenarioList.yaml",
                        "type: ScenarioListData\nInfoList: [{Index: 19900}, {Index: 13900}]");
        m_content.Write("Localize/Strings/Test.csv",
                        "KEY,Japanese,English,SimplifiedChinese,TraditionalChinese\nChapterName.1.9,a,a,a,a");
        WriteScenario(NEXT, std::string(OPENING) + "Text,0 3");
    }
    void StartWith(std::string_view rows) {
        WriteScenario(FIRST, std::string(OPENING).append(rows));
        StartAt(FIRST);
    }
    /// From the moment the scene is the active one until the next scenario starts to load.
    double SecondsOf(const std::string& scene) {
        // The clock starts once the scene is active, so the fade that leads to it is not counted.
        // The log search goes on from its last match, so in a loop each call waits for a new
        // loading line and not for one from an earlier round.
        Game().WaitScene(scene);
        const double start = Engine::Time::Now();
        Game().WaitLog("Start Loading scenario '13900'");
        return Engine::Time::Now() - start;
    }

    static constexpr int FIRST = 19900;
    static constexpr int NEXT = 13900;
};

TEST_F(ChaptersTest, ThePlateLiesDormantWhilePreloadedAndThenNamesTheNextChapter) {
    StartWith("Wait,,9\nText,0 0\nSceneToChapterStart,13900");
    Play("wait-text Line 0\nwait 1\ntap 0.5 0.5\nwait-text ＃3\ntap 0.5 0.5\nwait-text Line 3");
}

TEST_F(ChaptersTest, TheStartEndsOnTimeEvenWithoutItsPlate) {
    // The scene is replaced by one that holds a background and the controller but no plate. The 7
    // seconds must therefore come from the controller itself.
    m_content.Write("Scenes/023StartOfChapter.yaml",
                    "objects: [{components: {AdvBackground: , ChapterStartController: }}]");
    StartWith("SceneToChapterStart,13900");
    EXPECT_NEAR(SecondsOf("023StartOfChapter"), 7.0, 0.1);
}

TEST_F(ChaptersTest, TheEndWithBothSkipsOnlySettles) {
    StartWith("SceneToChapterEnd,13900 0 0 1 1");
    EXPECT_NEAR(SecondsOf("022EndOfChapter"), 1.6, 0.1);
}

TEST_F(ChaptersTest, TheEndOffersToSaveTheNextScenario) {
    StartWith("SceneToChapterEnd,13900");
    Play("wait-text Save the story so far?\ntap-text Yes\ntap-text File 1\nwait 2");
    // The header at index 1 belongs to File 1. It must carry 13900, the scenario to come, and not
    // 19900, which is still running when the player saves.
    EXPECT_EQ(GameData::Instance()->FindHeaders().at(1).SequenceID, NEXT);
    Play("wait-text Line 3\ntap-text Menu\nwait-text Settings");
}

TEST_F(ChaptersTest, TheEndAsksNothingWhenThereIsNothingToLoad) {
    StartWith("SceneToChapterEnd,-1");
    // Nothing here taps, so a question would leave the second wait unanswered until the driver
    // gives up.
    Play("wait-scene 022EndOfChapter\nwait-scene 020MainTitle");
}

TEST_F(ChaptersTest, EveryOpeningAndEndingEndsByItselfAndGivesTheCameraBack) {
    using enum SceneDefine;
    const std::array scenes{Opening,  OpeningSecond, DPEnding, EVEnding,    IHEnding,
                            GWEnding, HDEnding,      Ending,   EndingSecond};
    for (const SceneDefine scene : scenes) {
        // Each scenario takes the number of the scene it shows, so one number serves both to start
        // it and to name the scene in its row.
        WriteScenario(Engine::ToInt(scene), Format("{0}SceneToSpecial,13900 1 {1}", OPENING, Engine::ToInt(scene)));
    }
    Boot();
    // Read before any of the scenes has run, as the value that each of them must put back.
    const float farClip = PlayAreaManager::Instance()->EyeCamera()->FarClip();
    for (const SceneDefine scene : scenes) {
        Game().StartScenario(Engine::ToInt(scene));
        // No tap is made while the scene runs. More than ten seconds shows that it plays through
        // and does not end at once.
        EXPECT_GT(SecondsOf(std::string(SceneNameDefine::NameOf(scene))), 10.0);
        Play("wait-text Line 3");
        EXPECT_EQ(PlayAreaManager::Instance()->EyeCamera()->FarClip(), farClip);
    }
}

TEST_F(ChaptersTest, TheFinalChoiceOpensWithAllFiveCharacterEndings) {
    WriteScenario(FIRST,
                  "Scene,9\nFadeIn,1,0 0 0 1 0 0 0 0 0.1\nSceneProp,1 6 1 0 0 0 0 0,0 0 0 0 0 0 0 1 1 1\nText,0 "
                  "0\nScenePropAction,1 6 0\nText,0 1\nScenePropAction,1 6 0\nText,0 2");
    StartAt(FIRST);
    Play("wait-text Line 0");
    // Four of the five flags are set first, and the action must settle on index 0. The same action
    // after the fifth flag, EndingHarrode, must give index 1 and mark the selection as final.
    for (const GameFlags flag :
         {GameFlags::EndingEdravine, GameFlags::EndingIshmore, GameFlags::EndingDelphy, GameFlags::EndingGalloway}) {
        GameData::Instance()->SetFlag(flag, true);
    }
    Play("wait 1\ntap 0.5 0.5\nwait-text Line 1");
    EXPECT_EQ(LocalData::Instance()->LastSelectionIndex(), 0);
    EXPECT_FALSE(Player().SelectionProcessor().FinalSelection);

    GameData::Instance()->SetFlag(GameFlags::EndingHarrode, true);
    Play("wait 1\ntap 0.5 0.5\nwait-text Line 2");
    EXPECT_EQ(LocalData::Instance()->LastSelectionIndex(), 1);
    EXPECT_TRUE(Player().SelectionProcessor().FinalSelection);
    // Starting another scenario must clear the mark, or it would carry over into a story that has
    // nothing to do with it.
    Play("start 13900\nwait-text Line 3");
    EXPECT_FALSE(Player().SelectionProcessor().FinalSelection);
}

TEST_F(ChaptersTest, TheArmedHandTurnsInWhileThePointerIsOnThePlayer) {
    WriteScenario(FIRST,
                  "Scene,9\nSetPlayerChara,200 1 1\nCharaPosition,300 0 0,-3 0 8\nCharaOn,0 300,0\n"
                  "FadeIn,1,0 0 0 1 0 0 0 0 0.1\nSceneProp,1 6 1 0 0 0 0 0,0 0 0 0 0 0 0 1 1 1\n"
                  "ScenePropAction,1 6 1\nSelection,2 1 0 0 300 0 0 0 0 3 0 0 0 0\nText,0 1");
    StartAt(FIRST);
    Play("wait-text Tap to choose\nwait 1");
    Engine::Animator& hand = *MainPosition::Avater()->AvaterResources()->HandObject()->AvaterAnimator();
    constexpr int TOWARDS_ONESELF = 106;
    // Without this check the last expectation would also pass if the hand had been in motion 106
    // from the start.
    EXPECT_NE(hand.GetInteger("motion"), TOWARDS_ONESELF);

    Play("hold 0.5 0.84 0.3\nwait-text Line 1");
    EXPECT_EQ(LocalData::Instance()->LastSelectionIndex(), 1);
    EXPECT_EQ(hand.GetInteger("motion"), TOWARDS_ONESELF);
}

} // namespace
} // namespace Halvern

/*
 * Plays whole scenarios in a running game and checks what they leave behind. A test writes its
 * tables, starts one of them, and drives it with the script lines of Play, which run in order and
 * wait for a text, a log line or a scene. The results are then read from the timeline player and
 * from the game's shared managers and save data, so a check holds only for the moment that the
 * last wait has reached.
 */
#include "core/app/master_manager.h"
#include "core/app/transition_manager.h"
#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "ingame/menu/main_menu_manager.h"
#include "scenario/engine/special_scene_helper.h"
#include "scenario/messages/message_player.h"
#include "support/scenario_test.h"

namespace Halvern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using WaitMode = TimelinePlayer::WaitMode;

class TimelinePlayerTest : public Testing::ScenarioTest {
protected:
    void Write(int id, std::string_view rows) const { WriteScenario(id, std::string(OPENING).append(rows)); }
    void ListScenarios(std::string_view entries) const {
        m_content.Write("General/ScenarioList.yaml", Format("type: ScenarioListData\nInfoList: [{0}]", entries));
    }
    void WaitFor(WaitMode mode) {
        Game().WaitUntil([mode] { return Player().LegacyWait() == mode; }, Engine::EnumName(mode));
    }
    // Goes up from flag 0, so the result is sorted and can be compared with ElementsAre whatever
    // the order in which the flags were set.
    static std::vector<int> SetFlags() {
        std::vector<int> flags;
        for (int flag = 0; flag < GAME_FLAG_COUNT; ++flag) {
            if (GameData::Instance()->SystemData().GetFlag(flag)) {
                flags.push_back(flag);
            }
        }
        return flags;
    }
    static int AutosavedScenario() {
        // The load fills the current save data, which is read afterwards through the same
        // reference. Asking for the autosave therefore replaces the current record. The result is
        // -1 when the load fails.
        GameFileSave& record = GameData::Instance()->CurrentSaveData();
        return GameData::Instance()->LoadSaveData(GameData::INDEX_AUTOSAVE) ? record.SequenceID() : -1;
    }
};

TEST_F(TimelinePlayerTest, BranchesNestAndTestEachKindOfCondition) {
    // Flag 1 is on, so the first branch sets 2 and passes over 3. The next condition fails, and
    // the whole block up to its own LogicElse is passed over with the nested LogicElse in it: 4
    // stays off and 5 is set. The last two conditions hold, for 6 and 7.
    Write(1, R"(SetGameFlag,1 1
LogicIfFlag,2 1 1
SetGameFlag,2 1
LogicElse
SetGameFlag,3 1
LogicEndIf
LogicIfFlag,1 0 0
LogicIfFlag,1 0 0
LogicElse
SetGameFlag,4 1
LogicEndIf
LogicElse
SetGameFlag,5 1
LogicEndIf
LogicIfFlag,3 -1 0
SetGameFlag,6 1
LogicEndIf
LogicIfFlag,4 -1 0
SetGameFlag,7 1
LogicEndIf
Text,0 0)");
    StartAt(1);
    Play("wait-text Line 0");
    EXPECT_THAT(SetFlags(), ElementsAre(1, 2, 5, 6, 7));
}

TEST_F(TimelinePlayerTest, ScenariosChainWithReadFlagsAndAutosaves) {
    ListScenarios("{Index: 1}, {Index: 2}, {Index: 3, IgnoreFileSave: true}");
    Write(1, "Text,0 1\nSequence,2");
    Write(2, "Text,0 2\nSequence,3");
    Write(3, "Text,0 3\nEndInGame,0 1");
    StartAt(1);
    Play("read-until Scenario '00003' Load Completed");
    // Scenario 3 is already loaded, but its IgnoreFileSave keeps the autosave at 2. A scenario
    // counts as read when it is left, hence 2 and not yet 3.
    EXPECT_EQ(AutosavedScenario(), 2);
    EXPECT_TRUE(GameData::Instance()->SystemData().IsScenarioReaded(2));
    EXPECT_FALSE(GameData::Instance()->SystemData().IsScenarioReaded(3));

    // The second before the tap lets the window come in, as it takes no taps until then. EndInGame
    // then saves the scenario that its second int names and leaves for the title.
    Play("wait-text Line 3\nwait 1\ntap 0.5 0.5\nwait-scene 020MainTitle");
    EXPECT_EQ(AutosavedScenario(), 1);
    EXPECT_FALSE(MasterManager::Instance()->IsInGame());
}

TEST_F(TimelinePlayerTest, AnEndThatIsOnlyForTheDemoCompletesTheScenarioAndGoesOn) {
    ListScenarios("{Index: 1}, {Index: 2}");
    Write(1, "Text,0 0\nEndInGame,126 2\nText,0 1");
    Write(2, "Text,0 0");
    StartAt(1);
    Play("wait-text Line 0\nwait 1\ntap 0.5 0.5\nwait-text Line 1");
    EXPECT_EQ(AutosavedScenario(), 2);
    EXPECT_TRUE(MasterManager::Instance()->IsInGame());
    EXPECT_TRUE(GameData::Instance()->SystemData().IsScenarioReaded(1));
    // Continue starts at the scenario that the row names, but it is still this one that plays and is read to its end.
    EXPECT_EQ(LocalData::Instance()->NextScenarioID(), 1);
}

TEST_F(TimelinePlayerTest, ABrokenScenarioStopsWithItsMessageAndLeavesTheMenuOpenable) {
    struct Case {
        std::string_view rows;
        std::string_view message;
    };
    // A case is the rows of a scenario and a part of the message that the player sees. Wait,,0 has
    // no row after it, so the timeline runs past its end. The second case bars the menu and forces
    // auto play before it fails, to show that the stop lifts both.
    const Case CASES[] = {
        {"Wait,,0", "タイムラインのインデックスがシナリオの範囲を超えてしまいました。"},
        {"ProhibitOpenMenu,1\nMessageForceMode,4\nLogicEndIf", "IFもELSEも無いのにENDIFを実行しました。"},
        {"Sequence,77", "シナリオ '00077' が見つかりませんでした"},
        {"Sequence,-1", "シナリオ '-00001' が見つかりませんでした"},
        {"LogicIfFlag,2", "A LogicIfFlag row has no DataInt[1]."},
        {"SetGameFlag,64 1", "out_of_range が発生しました"},
        {"EndInGame,1 -1", "コマンド EndInGame 上でエラー: NewGame is not implement!"},
        {"PlayBgm,4 3", "コマンド PlayBgm 上でエラー: There is no music layer '3'."},
        {"BgmChangeLayer,-1", "コマンド BgmChangeLayer 上でエラー: There is no music layer '-1'."},
        {"WaitTimeline", "Halvern.CommandFailedException が発生しました"},
        {"Scene,999", "シーン 999 を読み込めませんでした"},
        {"Scene,0", "シーン SplashScreen を読み込めませんでした"},
        {"SceneToSpecial,1 1 2", "シーン Permanent を読み込めませんでした"},
    };
    for (int id = 0; id < std::ssize(CASES); ++id) {
        Write(id, CASES[id].rows);
    }
    Launch();
    for (int id = 0; id < std::ssize(CASES); ++id) {
        SCOPED_TRACE(CASES[id].rows);
        // The cases share one running game, so each stop also has to leave it fit to start the
        // next scenario.
        Game().StartScenario(id);
        Game().WaitText(std::string(CASES[id].message));
        Game().Wait(1.5f);
        EXPECT_EQ(Player().LegacyWait(), WaitMode::Emergency);
        EXPECT_FALSE(MasterManager::Instance()->IsBusy());
        // Other errors may stand beside this one: Sequence,77, for example, is already reported
        // when its table is converted.
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("緊急停止しました")));
        Play("wait-text Menu");
    }
}

TEST_F(TimelinePlayerTest, AMissingSceneStopsTheScenarioWithTheStageStillStanding) {
    Write(1, "Text,0 0\nScene,999\nText,0 1");
    StartAt(1);
    Play("wait-text Line 0\nwait 1\ntap 0.5 0.5");
    WaitFor(WaitMode::Emergency);
    Game().Wait(1.0f);

    // A scene that cannot be loaded must not cost the one that is there: 34 stays current, and no
    // change is left pending.
    const Ref<Engine::Scene> stage = TransitionManager::GetScene(SceneId(34));
    ASSERT_TRUE(stage);
    EXPECT_EQ(TransitionManager::Instance()->CurrentScene(), stage);
    EXPECT_FALSE(TransitionManager::Instance()->IsChangingScene());
    EXPECT_FALSE(MasterManager::Instance()->IsBusy());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("緊急停止しました")));
}

TEST_F(TimelinePlayerTest, AHardSkipPlaysOnlyDecisionsAndCannotBeOvertakenByAPage) {
    Write(1, R"(Text,0 0
SetGameFlag,1 1
Text,0 1
LogicIfFlag,0 0 1
Sequence,99
LogicEndIf
Wait,,1000
Sequence,2)");
    Write(2, "Text,0 2");
    StartAt(1);
    Play("wait-text Line 0\nwait 1\ntap 0.5 0.5");
    Player().StartHardSkip();
    Player().StartHardSkip();
    Play("wait-log Scenario '00002' Load Completed\nwait-text Line 2");
    EXPECT_THAT(SetFlags(), ElementsAre(1));
    // One load for each of the two scenarios: neither the second call nor the page that the tap
    // has under way may start another. The error about 99 comes from the conversion, not from
    // playing the row.
    EXPECT_EQ(CountLogged("Start Loading scenario"), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("found 00099")));
}

TEST_F(TimelinePlayerTest, SkippingIsEarnedByTheEndingAndTheScenariosOwnRule) {
    ListScenarios("{Index: 1, SkipMode: Related, RelatedSqid: 5}");
    Write(1, "Text,0 0");
    StartAt(1);
    // The rule needs both halves. Having read scenario 5 is not enough without the ending, and the
    // ending is not enough once the read flags are cleared.
    GameData::Instance()->SystemData().AddReadFlag(5);
    EXPECT_FALSE(Player().IsScenarioSkippable());
    GameData::Instance()->SetFlag(GameFlags::EndingNormal, true);
    EXPECT_TRUE(Player().IsScenarioSkippable());
    GameData::Instance()->SystemData().ClearReadedFlag();
    EXPECT_FALSE(Player().IsScenarioSkippable());
}

TEST_F(TimelinePlayerTest, ASpecialSceneGoesOnWhenItEndsButNotWhenItIsDropped) {
    ListScenarios("{Index: 1}, {Index: 2}, {Index: 3}");
    Write(1, "SceneToSpecial,2 0 34");
    Write(2, "SceneToSpecial,77 1 34");
    Write(3, "Text,0 3");
    StartAt(1);
    WaitFor(WaitMode::SpecialScene);
    EXPECT_EQ(AutosavedScenario(), 2);
    SpecialSceneHelper::EndSpecialScene();
    Play("wait-log Scenario '00002' Load Completed");

    WaitFor(WaitMode::SpecialScene);
    Play("start 3\nwait-text Line 3");
    // Starting scenario 3 drops the special scene, and what was to follow it, 77, must not be
    // loaded. Ending a special scene when there is none is logged as an error.
    EXPECT_EQ(CountLogged("scenario '00077'"), 0);

    SpecialSceneHelper::EndSpecialScene();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("found 00077"), HasSubstr("特殊シーンではないのに")));
}

TEST_F(TimelinePlayerTest, TheSwitchesOfOneScenarioDoNotReachTheNext) {
    Write(1, R"(MessageForceMode,2
ProhibitMessageSound,1
ProhibitMenuSelection,1 8
ProhibitMenuSelection,1 -2
MenuFixMode,-2
FadeWithoutText,,0 0 0 0 0 0 1 1 0.1
Text,0 0
Sequence,2)");
    Write(2, "Text,0 2");
    StartAt(1);
    Play("wait-text Line 0");
    // The switches are seen to be on before the change of scenario, as the checks after it would
    // also pass if the rows had done nothing.
    EXPECT_FALSE(Player().IsSkipAllowed());
    EXPECT_FALSE(Player().MessageProcessor().IsPlayPageSound());
    EXPECT_EQ(PlayAreaManager::Instance()->CurrentLayerMode(), PlayAreaManager::LayerModes::InFade);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ProhibitMenuSelection says OOPS")));
    EXPECT_EQ(MainMenuManager::Instance()->FixedMode(), MainMenuManager::MenuMode::Home);

    Play("read-until Scenario '00002' Load Completed\nwait-text Line 2");
    EXPECT_TRUE(Player().IsSkipAllowed());
    EXPECT_TRUE(Player().MessageProcessor().IsPlayPageSound());
    EXPECT_EQ(PlayAreaManager::Instance()->CurrentLayerMode(), PlayAreaManager::LayerModes::Normal);
}

} // namespace
} // namespace Halvern

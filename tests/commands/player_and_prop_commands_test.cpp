#include "characters/adv_chara.h"
#include "characters/avatar/player_avater.h"
#include "characters/characters_manager.h"
#include "characters/props/scene_prop_controller.h"
#include "core/platform/play_area_manager.h"
#include "ingame/stage/adv_background.h"
#include "ingame/stage/main_position.h"
#include "scenario/engine/sequence_command.h"
#include "support/scenario_test.h"

namespace Halvern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int LANTERN = 0, LETTER = 1, KEY = 2, BOOK = 3;

class PlayerAndPropCommandsTest : public Testing::ScenarioTest {
protected:
    /// Plays the rows on a stage with the town's props, and then waits on a line.
    void PlayRows(const std::vector<std::string>& rows) {
        std::string table = "Scene,9\nFadeIn,1,0 0 0 1 0 0 0 0 0.1\n";
        for (const std::string& row : rows) {
            table += row + "\n";
        }
        WriteScenario(7000, table + "Text,0 0\n");
        StartAt(7000);
    }

    static BaseProp& Prop(int index) {
        return *Engine::Scenes::Find<DynamicScenePropController>()->GetPropByIndex(index);
    }
};

TEST(PlayerAndPropRowsTest, SaveWritesBackWhatWasRead) {
    using enum CommandTypes;
    const std::vector<SequenceData::Param> rows = {
        {PlayerPosition, {}, {1, 2, 3}, {}},
        {PlayerRotation, {}, {1, 2, 3}, {}},
        {SetPlayerChara, {600, 1, 2}, {}, {}},
        {PlayerArmMotion, {103, 0, 1}, {}, {}},
        {PlayerAvaterTrack, {1, 3}, {2}, {}},
        {AvaterVisible, {1}, {}, {}},
        {AvaterOutline, {1, 2, 0, 1}, {1, 2, 3, 4, 5, 6}, {}},
        {AvaterTexture, {1, 4}, {}, {}},
        {SceneProp, {1, 2, 6, 41, 2, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}},
        {ScenePropAction, {1, 2, 3}, {}, {}},
        {ScenePropOutline, {1, 4, 2, 1}, {1, 2, 3, 4, 5, 6}, {}},
        {PropsCharaOff, {}, {}, {}},
    };
    for (const SequenceData::Param& row : rows) {
        SCOPED_TRACE(Engine::EnumName(row.CommandType));
        SequenceData::Param saved;
        CommandFactory::Find(row.CommandType)(CommandRow(row))->Clone()->Save(saved);
        EXPECT_EQ(saved.DataInt, row.DataInt);
        EXPECT_EQ(saved.DataFloat, row.DataFloat);
    }
}

TEST_F(PlayerAndPropCommandsTest, ChangingThePlayerAlwaysEndsItsWait) {
    PlayRows({"SetPlayerChara,99999,", "SetPlayerChara,300,", "SetPlayerChara,2700,", "PlayerArmMotion,103 1 1,",
              "AvaterVisible,0,", "SetPlayerChara,200 1 1,", "AvaterVisible,1,", "PlayerAvaterTrack,0 1,"});
    Game().WaitText("Line 0");
    Game().Wait(1.0f);

    const PlayerAvaterResourceController& resources = *MainPosition::Avater()->AvaterResources();
    EXPECT_EQ(resources.BodyObject()->MaterialAlpha(), 1.0f);
    EXPECT_EQ(resources.HandObject()->MaterialAlpha(), 1.0f);
    EXPECT_EQ(resources.HandObject()->Object().SiblingIndex(), 1);
}

TEST_F(PlayerAndPropCommandsTest, TheAvatarFollowsThePlayerAndItsHeadingUnlessLookingSteeplyDown) {
    PlayRows({"SetPlayerChara,200,", "PlayerPosition,,3 0 4", "PlayerRotation,,79 90 0", "Wait,,2",
              "PlayerRotation,,81 200 0", "Wait,,1"});
    Game().Wait(8.0f);

    EXPECT_EQ(MainPosition::MainTransform()->LocalPosition(), Vector3(3.0f, 5.17f, 4.0f));
    const GameObject& body = MainPosition::Avater()->AvaterResources()->BodyObject()->Object();
    EXPECT_LT(Engine::Angle(body.Forward(), Engine::RIGHT), 1.0f);
    EXPECT_LT(glm::distance(body.Position(), MainPosition::CameraTransform()->Position()), 1.0f);
}

TEST_F(PlayerAndPropCommandsTest, PropsArePlacedInEachFrameOfReference) {
    PlayRows({"CharaOn,0 300,0", "SceneProp,1 0 7 31 2 300 2 0,0.2 0 1 0 0 0 0 1 1 1 0.5",
              "SceneProp,1 1 3 0 0 0 0 0,0 1 0 2 0 90 0 1 1 1", "SceneProp,1 1 3 1 0 0 0 0,0 0 1 0 0 90 0 1 1 1",
              "SceneProp,1 2 3 40 1 1 1 0,0.2 0 0 1 0 0 0 1 1 1", "Wait,,1"});
    Game().WaitText("Line 0");

    const Ref<AdvChara> belcote = CharactersManager::Instance()->GetChara(CharaID::BELCOTE);
    EXPECT_EQ(Prop(LANTERN).Object().Parent(), belcote->LeftHand());
    EXPECT_EQ(Prop(LANTERN).Object().LocalPosition(), Engine::UP);
    EXPECT_TRUE(belcote->IsRootBoneActive());
    EXPECT_LT(glm::distance(Prop(LETTER).Object().Position(), Vector3(1, 1, 2)), 0.001f);
    EXPECT_LT(glm::distance(Prop(KEY).Object().Position(), Vector3(2, 1, 2)), 0.001f);

    Prop(LANTERN).SetVisible(false);
    EXPECT_FALSE(belcote->IsRootBoneActive());
}

TEST_F(PlayerAndPropCommandsTest, PropsFollowTheRigAndACharacterAndMoveOnFromWhereTheyAre) {
    PlayRows({"CharaOn,0 300,0", "SceneProp,1 0 7 50 0 0 0 0,0 0 0 4 0 0 0 1 1 1",
              "SceneProp,1 1 7 51 0 1 0 0,0 0 0 2 0 0 0 1 1 1", "SceneProp,1 2 7 30 0 300 0 0,0 1 0 0 0 0 0 1 1 1",
              "SceneProp,1 3 3 21 0 0 0 0,0 1 2 3 0 0 0 1 1 1", "SceneProp,1 3 3 10 0 0 0 0,0 0 1 0 0 0 0 2 2 2",
              "CharaPosition,300 0 0,5 0 5", "PlayerRotation,,0 90 0"});
    Game().WaitText("Line 0");

    const auto missBy = [](int index, const Vector3& place) {
        return glm::distance(Prop(index).Object().Position(), place);
    };
    EXPECT_LT(missBy(LANTERN, MainPosition::CameraTransform()->Position() + Engine::RIGHT * 4.0f), 0.001f);
    EXPECT_EQ(Prop(LETTER).Object().Parent(), PlayAreaManager::Instance()->RightHandObject()->ThisTransform());
    EXPECT_LT(missBy(KEY, {6, 0, 5}), 0.001f);
    EXPECT_LT(missBy(BOOK, {1, 3, 3}), 0.001f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PlayerAvaterBodyはまだ実装されていない！")));
}

TEST_F(PlayerAndPropCommandsTest, WhatCannotBePlacedIsLeftAloneAndPlayGoesOn) {
    PlayRows({"SceneProp,1 0 7 41 0 1 0 0,0 0 0 0 0 0 0 1 1 1", "SceneProp,1 1 7 22 0 0 0 0,0 0 0 0 0 0 0 1 1 1",
              "SceneProp,1 2 7 31 0 2700 0 0,0 0 0 0 0 0 0 1 1 1 0.1", "Wait,,0.5"});
    Game().WaitText("Line 0");

    for (const int index : {LANTERN, LETTER, KEY}) {
        EXPECT_FALSE(Prop(index).IsVisible()) << index;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("itself"), HasSubstr("no hands"),
                                          HasSubstr("キャラクター DOG を取得できませんでした")));
}

TEST_F(PlayerAndPropCommandsTest, ARowThatCannotRunStopsTheScenario) {
    const std::pair<std::string, std::string> faults[] = {
        {"2 0 1 0 0 0 0 0", "2 が定義されていません"},
        {"1 9 1 0 0 0 0 0", "プロップ Dynamic.9 を取得できませんでした"},
        {"1 0 7 31 2 300 3 0", "キャラクター BELCOTE のノード Count を取得できませんでした"},
        {"1 0 7 22 0 0 -1 0", "アバターの手のノード -1 を取得できませんでした"},
        {"1 0 3 52 0 0 0 0", "足首をくじきました"},
    };
    for (const auto& [ints, message] : faults) {
        PlayRows({"SceneProp," + ints + ",0 0 0 0 0 0 0 1 1 1", "PlayerPosition,,9 0 0"});
        Game().WaitLog(message);
        Game().Wait(0.5f);
        EXPECT_EQ(MainPosition::MainTransform()->LocalPosition().x, 0.0f) << message;
        TakeErrors();
    }
}

TEST_F(PlayerAndPropCommandsTest, APlacedSoundOrALookFindsAPropOfAnyKindButStaticAmongTheDynamicOnes) {
    PlayRows({});
    Game().WaitText("Line 0");
    const Ref<AdvBackground>& stage = Player().CurrentBackground();
    const auto other = static_cast<PropDefines::PropType>(2);
    ASSERT_TRUE(stage->GetProp(other, LETTER));
    EXPECT_EQ(stage->GetProp(other, LETTER), stage->GetProp(PropDefines::PropType::Dynamic, LETTER));
    // The prop rows, though, name only the two kinds.
    EXPECT_FALSE(stage->HasProps(other));
}

TEST_F(PlayerAndPropCommandsTest, DelayedWorkThatFindsItsPropGoneSaysSo) {
    PlayRows({"SceneProp,1 0 1 0 0 0 0 0,0 0 0 0 0 0 0 1 1 1 1"});
    Game().WaitText("Line 0");
    Prop(LANTERN).Object().Destroy();
    Game().Wait(1.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre("ヌルのプロップのActionが呼ばれようとしています！ 演出ファイル = 7000"));
}

TEST_F(PlayerAndPropCommandsTest, DelayedWorkEndsWithItsScenario) {
    PlayRows({"SetPlayerChara,200 1 0,", "Wait,,1", "PlayerAvaterTrack,0 1,2", "AvaterOutline,1 2 1 0,0.5 0 0 0 0 4",
              "SceneProp,1 0 1 0 0 0 0 0,0 0 0 0 0 0 0 1 1 1 3", "Text,0 1"});
    Game().WaitText("Line 1");
    Player().ClearScenarioRelations();
    Game().Wait(4.0f);
    EXPECT_FALSE(Prop(LANTERN).IsVisible());

    const PlayerAvaterResourceController& resources = *MainPosition::Avater()->AvaterResources();
    EXPECT_EQ(resources.BodyObject()->Object().Parent()->Parent()->Name(), "Heading");
    EXPECT_EQ(resources.BodyObject()->MaterialAlpha(), 1.0f);
    const Engine::Renderer& hands = *resources.HandObject()->Object().GetComponentInChildren<Engine::Renderer>();
    EXPECT_EQ(hands.SharedMaterial()->Settings().outline, 0.0f);
    EXPECT_EQ(resources.HandObject()->MaterialAlpha(), 1.0f);
}

} // namespace
} // namespace Halvern

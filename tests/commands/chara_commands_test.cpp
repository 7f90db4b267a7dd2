/*
 * Checks the commands for characters and memory figures, first as data and then in play. The first
 * group builds commands from rows without a game and looks at how cells are read, given defaults
 * and written back, which depends on the version of the table and on whether the first fade has
 * passed. The second group runs rows on a stage and checks places, angles, opacity and the errors
 * logged. Cells have no names in a row, so an order changed in a command's reader must be matched
 * in its writer.
 */
#include "commands/characters/acting_commands.h"
#include "commands/characters/appearance_commands.h"
#include "commands/characters/placement_commands.h"
#include "commands/memory_commands.h"
#include "ingame/stage/main_position.h"
#include "scenario/engine/scenario_exceptions.h"
#include "support/chara_test.h"

namespace Testing {
namespace {

using namespace Halvern;
using enum CommandTypes;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using Values = SequenceData::Param;

// Builds the command from a row of its own type without running it, so its fields show purely how
// the cells were read.
template <typename T>
T Read(std::vector<int> ints, std::vector<float> floats, int version, bool hasPassedFirstFade = true) {
    return T(CommandRow({T::TYPE, std::move(ints), std::move(floats)}, version, hasPassedFirstFade));
}

TEST(CharaRowsTest, AreWrittenBackAsTheyWereRead) {
    // The two CharaTransform rows differ in length because the flags after the character decide
    // which cells follow. The first gives a place as an angle and a distance, 90 and 3; the second
    // has three floats each for a place and a turn.
    const Values ROWS[] = {
        {CharaOn, {1, 300, 500}, {1.5f}},
        {CharaPosition, {300, 1, 0, 0}, {1, 2, 3}},
        {CharaRotateReletive, {300, 0, 1}, {1, 2, 3}},
        {CharaCircularPosition, {300, 1}, {3, 90}},
        {CharaTransform, {300, 1, 0, 1, 0, 1, 3, 104, 0}, {90, 3}},
        {CharaTransform, {300, 1, 1, 1, 1, 0, 2, 0, 1, 104, 1, 302, 0}, {1, 2, 3, 4, 5, 6}},
        {CharaMotion, {300, 101, 1, 0}},
        {CharaFace, {300, 302, 1, 1}},
        {CharaLootAt, {300, 100, 1, 3, 1, 2, 4}},
        {CharaLootAt, {300, 100, 0, 1}, {1, 2, 3}},
        {CharaAttachPlayer, {300, 6}, {1, 2, 3, 4, 5, 6}},
        {CharaSetMirrorMode, {300, 1, 1}},
        {OutlineChange, {300, 0, 1}, {1, 2, 3, 4, 5, 6, 7}},
        {MemoryCharaTransform, {300, 1, 1, 1, 2}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {MemoryCharaTransform, {300, 0, 0, 1, 1}, {6, 7, 8}},
        {MemoryEmotion, {300, 8}, {1, 2, 3}},
        {MemoryAmbient, {101}, {0.5f, 2}},
    };
    for (const Values& row : ROWS) {
        SCOPED_TRACE(Engine::EnumName(row.CommandType));
        // Goes through the factory, a clone and Save, so a field that the reader, the copy or the
        // writer forgets makes the row come back different.
        const auto command = CommandFactory::Find(row.CommandType)(CommandRow(row))->Clone();
        Values saved;
        command->Save(saved);
        EXPECT_EQ(command->Type(), row.CommandType);
        EXPECT_EQ(saved.DataInt, row.DataInt);
        EXPECT_EQ(saved.DataFloat, row.DataFloat);
    }
}

TEST(CharaRowsTest, FollowTheirTablesVersionAndTheFirstFade) {
    // In version 5 the first number is already a character. From version 6 on it is not, so the
    // same cells name 500 alone.
    EXPECT_THAT(Read<CommandCharaOn>({300, 500}, {}, 5).CharaList, ElementsAre(CharaID::BELCOTE, CharaID::DELPHY));
    EXPECT_THAT(Read<CommandCharaOn>({300, 500}, {}, 6).CharaList, ElementsAre(CharaID::DELPHY));
    // Before the first fade a written duration of 1.5 becomes 0, whereas a missing one still gives
    // the default of 0.3.
    EXPECT_EQ(Read<CommandCharaOn>({0}, {1.5f}, 7, false).FadeDuration, 0.0f);
    EXPECT_EQ(Read<CommandCharaOn>({0}, {}, 7, false).FadeDuration, 0.3f);
    EXPECT_FALSE(Read<CommandMemoryCharaOn>({1}, {}, 7).IsNeedPreload());

    // Version 0 ignores the fade cell of a plain move but reads that of a relative one.
    EXPECT_FALSE(Read<CommandCharaPosition>({300, 0, 1}, {0, 0, 0}, 0).IsFade);
    EXPECT_TRUE(Read<CommandCharaPositionReletive>({300, 0, 1}, {0, 0, 0}, 0, false).IsFade);
    EXPECT_TRUE(Read<CommandCharaMotion>({300, 101, 0}, {}, 0).IsPlayAnimation);
    EXPECT_FALSE(Read<CommandCharaMotion>({300, 101, 0}, {}, 1).IsPlayAnimation);
    // The fourth cell changes its sense: in version 1 a 1 means not to play and a missing cell
    // means to play, while version 2 takes 1 as play. Version -1 reads the 1 as version 2 does.
    EXPECT_FALSE(Read<CommandCharaFacial>({300, 301, 0, 1}, {}, 1).IsPlayAnimation);
    EXPECT_TRUE(Read<CommandCharaFacial>({300, 301, 0, 1}, {}, 2).IsPlayAnimation);
    EXPECT_TRUE(Read<CommandCharaFacial>({300, 301, 0}, {}, 1).IsPlayAnimation);
    EXPECT_TRUE(Read<CommandCharaFacial>({300, 301, 0, 1}, {}, -1).IsPlayAnimation);
    EXPECT_FALSE(Read<CommandCharaFacial>({300, 301, 0}, {}, -1).IsPlayAnimation);
    EXPECT_FALSE(Read<CommandCharaLookAt>({300, 100}, {}, 0).IsPlayAnimation);
    // The row ends before all the cells it needs, which must throw and not fall back on a default.
    EXPECT_THROW(Read<CommandCharaTransform>({300, 1, 0, 0, 0, 0, 0}, {1, 2, 3}, 7), std::out_of_range);
}

TEST(CharaRowsTest, ReadTheCellsTheyShareWithARelatedRowInTheirOwnWay) {
    // Similar commands treat the same cells differently, so they can't share one reader blindly.
    // Before the first fade a face keeps its fade and a motion loses it. Where the last cells are
    // missing, the plain rotation and emotion use defaults but the relative and memory ones throw.
    EXPECT_TRUE(Read<CommandCharaFacial>({300, 301, 1}, {}, 7, false).IsFade);
    EXPECT_FALSE(Read<CommandCharaMotion>({300, 101, 1}, {}, 7, false).IsFade);
    EXPECT_FALSE(Read<CommandCharaRotation>({300, 0}, {0, 0, 0}, 7).IsFade);
    EXPECT_THROW(Read<CommandCharaRotationReletive>({300, 0}, {0, 0, 0}, 7), std::out_of_range);
    EXPECT_EQ(Read<CommandEmotion>({300, 8}, {}, 7).Offset, Vector3(0.0f));
    EXPECT_THROW(Read<CommandMemoryEmotion>({300, 8}, {}, 7), std::out_of_range);
}

using CharaCommandsTest = CharaTest;

TEST_F(CharaCommandsTest, PlaceAndTurnByThePlayer) {
    Stage("");
    // Turned by 90 degrees, the player faces +X and has -Z on the right. An offset of 1 to the
    // right and 2 ahead therefore ends at x = 10 + 2 and z = 0 - 1. The height comes from the row
    // and does not add the player's 6.17.
    MainPosition::MainTransform()->SetPosition({10.0f, 6.17f, 0.0f});
    MainPosition::MainTransform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    // Each step starts from where the last one left the character, so the order matters. The
    // circular row has the distance first, 3 and 90, but the transform has the angle first, 0 and
    // 4. The turn by the player gives 90 + 180 = 270, which faces -X, so the relative move of 2
    // goes from x = 10 to 8, and the relative turn of -30 gives 240. The last row's 45 is
    // absolute.
    const std::tuple<Values, Vector3, float> STEPS[] = {
        {{CharaPosition, {10400, 0, 1}, {1, 2, 3}}, {1, 2, 3}, 0},
        {{CharaPosition, {400, 1, 1}, {1, 1.2f, 2}}, {12, 1.2f, -1}, 0},
        {{CharaPosition, {400, 1, 1, 0}, {1, 1.2f, 2}}, {12, 1, -1}, 0},
        {{CharaCircularPosition, {400, 1}, {3, 90}}, {10, 0, -3}, 0},
        {{CharaRotate, {400, 1}, {0, 180, 0}}, {10, 0, -3}, 270},
        {{CharaPositionReletive, {400, 0, 0}, {0, 0, 2}}, {8, 0, -3}, 270},
        {{CharaRotateReletive, {400, 0, 0}, {0, -30, 0}}, {8, 0, -3}, 240},
        {{CharaTransform, {400, 1, 1, 0, 0, 1, 3, 0}, {0, 4, 0, 45, 0}}, {14, 0, 0}, 45},
    };
    for (const auto& [row, place, yaw] : STEPS) {
        SCOPED_TRACE(Engine::EnumName(row.CommandType));
        Row(row.CommandType, row.DataInt, row.DataFloat);
        EXPECT_THAT(PlaceOf(400), IsAt(place));
        EXPECT_THAT(Chara(400).NextPosition, IsAt(Vector3(0))) << "only a dip says where the character will stand";
        EXPECT_NEAR(Chara(400).Transform()->EulerAngles().y, yaw, 0.01f);
        EXPECT_FALSE(Chara(400).IsActive());
    }
}

TEST_F(CharaCommandsTest, TwoMovesShareOneDip) {
    // The second row must join the running dip and not restart it. Place and turn both change
    // between 0.25 and 0.35 seconds, and everything is over by 0.65.
    Stage("CharaOn,0 400,0", "CharaPosition,400 0 1,1 0 5\nCharaRotate,400 0 1,0 90 0");
    // The coming place is known at once, although the character still stands at the old one.
    EXPECT_THAT(Chara(400).NextPosition, IsAt(Vector3(1, 0, 5)));
    Game().Wait(0.25f);
    EXPECT_THAT(PlaceOf(400), IsAt(Vector3(0)));
    Game().Wait(0.1f);
    EXPECT_THAT(PlaceOf(400), IsAt(Vector3(1, 0, 5)));
    EXPECT_NEAR(Chara(400).Transform()->EulerAngles().y, 90.0f, 0.01f);
    EXPECT_NEAR(AlphaOf(400), 0.4f, 0.06f);
    Game().Wait(0.3f);
    EXPECT_FALSE(Chara(400).Model()->IsFading());
    EXPECT_EQ(AlphaOf(400), 1.0f);
}

TEST_F(CharaCommandsTest, HidingDuringTheFadeInWaitsForItsEnd) {
    // 1200 is unknown and skipped while the others in the row still appear. The second row finds
    // 400 already on and is skipped as well.
    Stage("", "CharaOn,0 400 1200 500,1\nCharaOn,0 10400,1\nCharaOff,0 400,0");
    // The character is named as the registry knows it, not as the row wrote it.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(EndsWith("SequenceData09500.csv:6: CharaOn says OOPS: I couldn't find Character: KASPIN"),
                            HasSubstr("キャラが既にTrueなのに同じ状態にしようとしているのでスキップします。"
                                      "キャラ：ONDRY, 演出ファイル：")));
    // The row that hides 400 asks for no fade, yet halfway through the second she must still be
    // fading in. Only after the fade has ended is she switched off; 500 stays.
    Game().Wait(0.5f);
    EXPECT_NEAR(AlphaOf(400), 0.5f, 0.05f);
    Game().Wait(0.6f);
    EXPECT_FALSE(Chara(400).IsActive());
    EXPECT_TRUE(Chara(500).IsActive());
}

TEST_F(CharaCommandsTest, AHiddenCharacterTakesUpAPoseUnseen) {
    // The flags 0 0 1 1 ask for neither a place nor a turn, only for motion 110 and face 302. She
    // is hidden, so they are taken at once, and the later fade-in must not replace them with
    // defaults.
    Stage("", "CharaTransform,400 0 0 1 1 0 110 0 302 0\nCharaOn,0 400,0");
    EXPECT_EQ(MotionOf(400), "handsOnHips");
    EXPECT_EQ(ShapeOf(400, "angry"), 100.0f);
    EXPECT_FALSE(Chara(400).IsForcused());
}

TEST_F(CharaCommandsTest, AMotionBeforeTheFirstFadeIsWarnedOfByTheRegisteredName) {
    // The warning does not stop the row: the motion is still taken.
    Stage("CharaMotion,10400 110 0 1");
    EXPECT_EQ(CountLogged("キャラ：ONDRY, 演出ファイル："), 1);
    EXPECT_EQ(MotionOf(400), "handsOnHips");
}

TEST_F(CharaCommandsTest, ChangeOneCharactersLookAndNobodyElses) {
    // The flags 0 1 leave the colour alone and change only the size, so the red in the row must
    // not show. 1500 has to keep her own outline and texture.
    Stage("CharaOn,0 600 1500,0", "OutlineChange,600 0 1,1 0 0 1 0 0.5 0.3\nCharaTexture,600 3");
    const Color color = Chara(600).Model()->OutlineColor();
    Game().Wait(0.7f);
    EXPECT_EQ(Chara(600).Model()->OutlineSize(), 0.5f);
    EXPECT_EQ(Chara(600).Model()->OutlineColor(), color);
    EXPECT_EQ(Chara(1500).Model()->OutlineSize(), 0.1f);
    const auto texture = [](int id) { return Chara(id).FaceRenderer()->SharedMaterial()->MainTexture()->Name(); };
    EXPECT_EQ(texture(600), "600Mono");
    EXPECT_NE(texture(1500), "600Mono");
}

TEST_F(CharaCommandsTest, BadValuesAreReportedAndOnlyABadEmotionStopsPlay) {
    Stage("",
          "CharaTexture,1200 1\nCharaTexture,400 99\nCharaStyleChange,400 1\nOutlineChange,100 1 1,0 0 0 0 0 0 0\n"
          "CharaLootAt,400 1200 1\nCharaLootAt,400 0 1 2 1 3\nMemoryCharaTransform,400 0 0 0\nMemoryAmbientOff,,0");
    // Eight rows give six errors, in the order of the rows; texture 99 and the outline of 100 log
    // none. 400 is on the cast but not among the memory figures, so the memory row does not find
    // her.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("find Character: KASPIN"), HasSubstr("no other style"),
                                          HasSubstr("Target Character: KASPIN"), HasSubstr("Dynamic.3"),
                                          HasSubstr("find Character: ONDRY"), "Audio source NOT found in Background!"));
    // An emotion number outside the range throws out of the row, where the bad values above are
    // only logged and play goes on.
    EXPECT_THROW(Row(Emotion, {400, 15}), CommandFailedException);
    EXPECT_THROW(Row(MemoryEmotion, {400, -1}, {0, 0, 0}), CommandFailedException);
}

} // namespace
} // namespace Testing

// Every kind of row, read into its command and written back.

#include <set>

#include "commands/text_command.h"
#include "support/game_test.h"

namespace Halvern {
namespace {

using enum CommandTypes;
using Row = SequenceData::Param;

/// Rows in the current layouts, with values that tell their positions apart.
const std::vector<Row> FULL_ROWS{
    // Flow and waits
    {Wait, {}, {1.5f}},
    {WaitInput},
    {WaitTimeline},
    {LogicIfFlag, {2, 17, 1}},
    {LogicElse},
    {LogicEndIf},
    {SetGameFlag, {17, 1}},
    {Selection, {2, 1, 1, 2, 3, 4, 5, 600, 0, 1, 1, 7, 8, 900}},
    {Scene, {10}},
    {SceneUnload},
    {Sequence, {11020}},
    {CharaChange, {300, 11020}},
    {SceneToChapterStart, {11020, 1}},
    {SceneToChapterEnd, {11020, 0, 1, 0, 1}},
    {SceneToOpening, {11020, 0, 2}},
    {SceneToSpecial, {11020, 1, 53}},
    {EndInGame, {1, 11020}},
    {EndDemo},
    // Windows and the menu
    {ShakeWindow, {}, {0.7f}},
    {FixWindowStart, {1}, {20, 30}},
    {FixWindowEnd},
    {WindowThroughEffect},
    {MessageForceMode, {3}},
    {CommandAutoWaitOverride, {1, 3}, {2.5f}},
    {EnableTypingSound, {0}},
    {ProhibitMessageSound, {0}},
    {ProhibitHeightChange, {0}},
    {ProhibitOpenMenu, {0}},
    {ProhibitMenuSelection, {0, 3}},
    {MenuFixMode, {3}},
    // Sound
    {PlayBgm, {4, 2, 1}},
    {BgmChangeLayer, {2}},
    {StopBgm, {2}},
    {PlayBgmSimple, {4}, {0.5f, 2}},
    {StopBgmSimple, {}, {2}},
    {BgmSimpleVolumeChange, {}, {0.5f, 2}},
    {PlaySE2D, {12, 1}, {0.5f}},
    {StopSE2D, {12}},
    {PlaySE3D, {12, 1, 2, 3, 4, 5}, {0.5f, 1, 2, 3}},
    {StopSE3D, {12}},
    {PlayAmbient, {12, 1}, {0.5f}},
    {StopAmbient, {12}},
    {WaitBgmBar, {3}},
    {WaitBgmEnd},
    {WaitSE},
    // Characters
    {CharaOn, {0, 300, 500}, {0.7f}},
    {CharaOff, {0, 500}, {0.7f}},
    {CharaPosition, {500, 1, 0, 0}, {1, 2, 3}},
    {CharaPositionReletive, {500, 0, 1, 1}, {1, 2, 3}},
    {CharaRotate, {500, 0, 1}, {1, 2, 3}},
    {CharaRotateReletive, {500, 1, 0}, {1, 2, 3}},
    {CharaCircularPosition, {500, 1}, {7, 30}},
    {CharaTransform, {500, 1, 1, 1, 1, 0, 2, 0, 1, 103, 1, 302, 0}, {1, 2, 3, 4, 5, 6}},
    {CharaTransform, {500, 1, 0, 1, 0, 1, 3, 103, 0}, {30, 7}},
    {CharaMotion, {500, 103, 0, 1}},
    {CharaFace, {500, 302, 1, 1}},
    {CharaLootAt, {500, 300, 1, 0}},
    {CharaLootAt, {500, 100, 0, 1}, {1, 2, 3}},
    {CharaLootAt, {500, 100, 1, 3, 1, 4, 2}},
    {Emotion, {500, 8}, {1, 2, 3}},
    {CharaAttachPlayer, {500, 5}, {1, 2, 3, 4, 5, 6}},
    {CharaDetachPlayer, {500}},
    {CharaSetMirrorMode, {500, 1, 0}},
    {OutlineChange, {500, 1, 0}, {0.1f, 0.2f, 0.3f, 0.4f, 2, 0.5f, 3}},
    {CharaStyleChange, {500, 1}},
    {CharaTexture, {500, 3}},
    {NoAnimationLimit},
    // Memory mode
    {MemoryStart, {2}},
    {MemoryEnd},
    {MemoryCharaOn, {1, 300, 500}, {0.7f}},
    {MemoryCharaOff, {1, 500}, {0.7f}},
    {MemoryCharaTransform, {500, 0, 1, 1, 2}, {30, 7, 1, 2, 3, 4, 5, 6}},
    {MemoryEmotion, {500, 8}, {1, 2, 3}},
    {MemoryAmbient, {4}, {0.5f, 2}},
    {MemoryAmbientOff, {}, {2}},
    {MemoryAmbientVolume, {}, {0.5f, 2}},
    // The player and props
    {PlayerPosition, {}, {1, 2, 3}},
    {PlayerRotation, {}, {1, 2, 3}},
    {SetPlayerChara, {500, 1, 2}},
    {PlayerArmMotion, {103, 0, 1}},
    {PlayerAvaterTrack, {1, 2}, {0.7f}},
    {AvaterVisible, {1}},
    {AvaterOutline, {1, 2, 0, 1}, {0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 2}},
    {AvaterTexture, {1, 3}},
    {SceneProp, {1, 4, 5, 31, 2, 300, 6, 7}, {0.5f, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {ScenePropAction, {1, 4, 2}},
    {ScenePropOutline, {1, 4, 2, 1}, {2, 0.5f, 0.1f, 0.2f, 0.3f, 0.4f}},
    // Fades, pictures and the stage
    {FadeIn, {1}, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 2}},
    {FadeWithoutText, {}, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 2}},
    {FadeWithoutTextEnd, {}, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 2}},
    {FlashBackStart, {12}, {25}},
    {FlashBackChange, {12}},
    {FlashBackEnd},
    {ForcusUp, {12, 3, 1, 500, 6, 0, 4}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {ForcusUpOff, {3, 0, 1, 6}},
    {ForcusUpChange, {3, 12}, {0.7f}},
    {BokeSphereStart, {3, 0}, {1, 2, 3, 90}},
    {BokeSphereEnd, {1}},
    {BackgroundActive, {1, 10}},
    {EnvrionmentBlendShape, {2}, {35}},
    {CameraClearColour, {}, {0.1f, 0.2f, 0.3f}},
    {StartCutscene},
    {PlayAreaBoundary, {0}, {3}},
    {Achievement, {17, 1}},
    {CpuGpuLevel, {3, 4}},
    {EditorNote, {}, {}, {"first\nsecond"}},
    // Retired
    {EnvironmentPropsPosition, {2}, {1, 2, 3}},
    {EnvironmentPropsRotation, {2}, {1, 2, 3}},
    {EnvironmentPropsOn, {2, 1}},
    {EnvironmentPropsOff, {2}},
    {Props},
    {PropsOff},
    {PropsChara},
    {PropsCharaOff},
};

struct Upgrade {
    int version;
    Row read;
    Row written;
};

/// Rows that are short or in an old layout, and come back complete.
const std::vector<Upgrade> UPGRADES{
    {2,
     {ForcusUp, {12, 3, 1, 500, 6}, {5, 1, 2, 3}},
     {ForcusUp, {12, 3, 1, 500, 6, 1, -1}, {5, 1, 2, 3, 1, 1, 1, 0, 0, 0}}},
    {3,
     {ForcusUp, {12, 3, 1, 500, 6, 0, 4}, {5, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
     {ForcusUp, {12, 3, 1, 500, 6, 1, -1}, {5, 1, 2, 3, 4, 5, 6, 0, 0, 0}}},
    {7, {ForcusUpOff, {3, 1}}, {ForcusUpOff, {3, 1, 0, 10}}},
    {7, {FlashBackStart, {-1}}, {FlashBackStart, {-1}, {40}}},
    {7, {PlayAreaBoundary, {1}}, {PlayAreaBoundary, {1}, {0}}},
    {6, {Selection, {0, 1, 2, 3, 4, 5, 600}}, {Selection, {1, 0, 1, 2, 3, 4, 5, 600}}},
    {7, {Selection, {7, 1, 0, 3, 0, 0, 0, 600, 1, 2}}, {Selection, {4, 1, 0, 3, 0, 0, 0, 600, 0, 0, 0, 0, 0,
                                                                    0, 0, 0, 0, 0, 0, 0, 0,   0, 0, 0, 0, 0}}},
    {0, {CharaMotion, {500, 103, 0}}, {CharaMotion, {500, 103, 1, 1}}},
};

void ExpectSaved(const ISequenceCommand& command, const Row& expected) {
    Row saved{command.Type()};
    command.Save(saved);
    EXPECT_EQ(saved.CommandType, expected.CommandType);
    EXPECT_EQ(saved.DataInt, expected.DataInt);
    EXPECT_EQ(saved.DataFloat, expected.DataFloat);
    EXPECT_EQ(saved.DataString, expected.DataString);
}

void ExpectWrittenAs(const CommandRow& row, const Row& expected) {
    SCOPED_TRACE(Engine::EnumName(expected.CommandType));
    const CommandFactory::Create create = CommandFactory::Find(expected.CommandType);
    ASSERT_NE(create, nullptr);
    try {
        const std::shared_ptr<ISequenceCommand> command = create(row);
        ExpectSaved(*command->Clone(), expected);
        EXPECT_NE(command->CreateDescriptionText(), "");
    } catch (const std::exception& exception) {
        ADD_FAILURE() << exception.what();
    }
}

class CommandRowsTest : public Testing::GameTest {
protected:
    /// Some descriptions name characters, flags or sounds from the game's tables.
    CommandRowsTest() { Boot(); }
};

TEST_F(CommandRowsTest, EveryCommandWritesBackTheRowThatItRead) {
    std::set<CommandTypes> covered{Text};
    ExpectSaved(CommandText(CharaID::DELPHY, "Hello.", 4, "DLP_0001", 2, true), {Text, {500, 4, 2, 1}});
    for (const Row& row : FULL_ROWS) {
        ExpectWrittenAs(CommandRow(row), row);
        covered.insert(row.CommandType);
    }

    const std::set withoutCommand{CharaActive, FadeOut, Environment, CommandTypes::Test, Undefined};
    for (const CommandTypes type : Engine::EnumValues<CommandTypes>()) {
        EXPECT_NE(covered.contains(type), withoutCommand.contains(type)) << Engine::EnumName(type);
    }
}

TEST_F(CommandRowsTest, ShortAndOldRowsAreWrittenInTheCurrentLayout) {
    for (const Upgrade& upgrade : UPGRADES) {
        ExpectWrittenAs(CommandRow(upgrade.read, upgrade.version), upgrade.written);
    }
    // The short choices among them say what they lack.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("OOPS: Selection is Missing some parameters")));
}

} // namespace
} // namespace Halvern

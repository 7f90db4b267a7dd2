/*
 * Turns small scenario tables into commands and checks the result. The fixture tests write
 * numbered tables, boot, load them through the fixture's TimelineDataReader, and then look at its
 * lists, at what it throws and at the errors logged on the way. Tables are written before Boot,
 * and a test that loads twice does so with the same reader. The two plain tests ask CommandFactory
 * and CommandRow directly, without a game.
 */
#include "commands/text_command.h"
#include "data/game_data.h"
#include "scenario/engine/scenario_exceptions.h"
#include "support/scenario_test.h"

namespace Halvern {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using PreloadTypes = ISequenceCommand::PreloadTypes;

class ConversionTest : public Testing::ScenarioTest {
protected:
    std::vector<CommandTypes> Types() const {
        std::vector<CommandTypes> types;
        std::ranges::transform(m_reader.CommandList(), std::back_inserter(types), &ISequenceCommand::Type);
        return types;
    }

    TimelineDataReader m_reader;
};

TEST(CommandFactory, EveryRowTypeThatIsNotRefusedHasItsClass) {
    using enum CommandTypes;
    // Going through the whole enum makes a new type fail here until it has a class or joins the
    // set. A type of the set that gains a class fails as well.
    for (const CommandTypes type : Engine::EnumValues<CommandTypes>()) {
        // A line is built by the converter itself, from the text table.
        const bool hasClass = !std::set{Text, CharaActive, FadeOut, Environment, Test, Undefined}.contains(type);
        EXPECT_EQ(CommandFactory::Find(type) != nullptr, hasClass) << Engine::EnumName(type);
    }
}

TEST(CommandRow, OldTablesInvertTheirFlagsAndNothingFadesBeforeTheScreen) {
    const SequenceData::Param values;
    // With 0 as the second argument a false flag asks to fade, with 1 a true one does. A false
    // third argument bars the fade even for a true flag, but leaves AsksToPlay alone.
    EXPECT_TRUE(CommandRow(values, 0, true).AsksToFade(false));
    EXPECT_FALSE(CommandRow(values, 1, true).AsksToFade(false));
    EXPECT_TRUE(CommandRow(values, 1, true).AsksToFade(true));
    EXPECT_FALSE(CommandRow(values, 1, false).AsksToFade(true));
    EXPECT_TRUE(CommandRow(values, 1, false).AsksToPlay(true));
}

TEST_F(ConversionTest, RowsWithoutACommandAreDroppedAndTheRestCloseUp) {
    WriteScenario(1, "Text,0 0\nFadeOut\nEnvironment\n500\nText,0 99\nEndDemo");
    Boot();
    m_reader.LoadScenrario(1);
    EXPECT_THAT(Types(), ElementsAre(CommandTypes::Text, CommandTypes::EndDemo));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("convert command 'FadeOut'"), HasSubstr("convert command '500'"),
                                          HasSubstr("Missing scenario index: 99")));
    EXPECT_EQ(CountLogged("Command 'EndDemo' is Deprecated (index: 5)"), 1);
}

TEST_F(ConversionTest, ALineTakesTheLanguageOfTheLoadAndItsVoiceFlagOnlyFromNewTables) {
    WriteScenario(4, "Text,0 10 3 1", "10201,あ,a,简,繁,V", 4);
    WriteScenario(5, "Text,0 10 3 1", "0,あ,a,简,繁,V", 5);
    Boot();
    GameData::Instance()->ConfigData().Language.SetValue(Languages::German);
    // The language counts at the moment of the load: the later switch to Chinese leaves this line
    // at "a", the text that German falls back to.
    m_reader.LoadScenrario(4);
    const std::shared_ptr<CommandText> old = m_reader.TextMessageList().at(0);
    GameData::Instance()->ConfigData().Language.SetValue(Languages::TraditionalChinese);
    m_reader.LoadScenrario(5);
    const std::shared_ptr<CommandText> recent = m_reader.TextMessageList().at(0);

    EXPECT_EQ(old->Text, "a");
    EXPECT_EQ(old->CharaType, CharaID::AVERIN);
    EXPECT_FALSE(old->Is2DVoice);
    EXPECT_EQ(recent->Text, "繁");
    EXPECT_TRUE(recent->IsMonologue());
    EXPECT_TRUE(recent->Is2DVoice);
}

TEST_F(ConversionTest, TheReaderGathersWhatToPreloadAndWhoSpeaksFirst) {
    WriteScenario(1, R"(Scene,9
SetPlayerChara,200
SetPlayerChara,300
PlaySE2D,4 0,1
PlaySE2D,4 1,1
Text,0 0
Text,0 10
Text,0 11
Text,0 11
Text,0 12
Text,0 13
SceneUnload
Scene,9)",
                  "200,,,,,\n300,,,,,\n400,,,,,\n500,,,,,");
    Boot();
    m_reader.LoadScenrario(1);
    EXPECT_EQ(m_reader.PlayerChara(), CharaID::AVERIN);
    EXPECT_THAT(m_reader.InitialTalkChara, ElementsAre(CharaID::BELCOTE, CharaID::ONDRY));
    EXPECT_THAT(m_reader.GetGeneralPreloadList(PreloadTypes::StageScene), ElementsAre(9, 34));
    EXPECT_EQ(m_reader.GetPreloadSeList().size(), 1u);
    EXPECT_EQ(m_reader.SeCommandList().size(), 2u);
}

TEST_F(ConversionTest, AFailedLoadSaysWhatIsWrongAndKeepsNoCommands) {
    WriteScenario(1, "Text,0 0");
    WriteScenario(2, "Text,0 0\nWait");
    WriteScenario(3, "");
    // Scenario 3 keeps its text table and loses its sequence table, while 4 has neither, which
    // tells the two exceptions apart.
    std::filesystem::remove(m_content.Path() / "Tables/SequenceData00003.csv");
    Boot();
    m_reader.LoadScenrario(1);
    EXPECT_THROW(m_reader.LoadScenrario(2), std::out_of_range);
    EXPECT_TRUE(m_reader.CommandList().empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to convert Sequence '00002' by out_of_range: ")));
    EXPECT_THROW(m_reader.LoadScenrario(3), NotFoundSequenceException);
    EXPECT_THROW(m_reader.LoadScenrario(4), NotFoundScenarioException);
}

TEST_F(ConversionTest, EachFaultOfAWriterIsOneErrorWithItsFileLineAndWhatWasExpected) {
    struct Case {
        std::string_view rows;
        std::string_view moreLines;
        std::string_view where;
        std::string_view what;
    };
    const Case CASES[] = {
        {"Wait,,1\nText,0 42", "",
         "SequenceData00001.csv:4: ", "Missing scenario index: 42; expected the index of a line of"},
        {"Wait,,,,", "", "SequenceData00002.csv:3: ", "A Wait row has no DataFloat[0]. Expected 1 or more"},
        {"Wait,,1\nLogicIfFlag,2", "", "SequenceData00003.csv:4: ", "A LogicIfFlag row has no DataInt[1]."},
        {"Selection,2 0 0 0 200 0 0 1 0", "", "SequenceData00004.csv:3: ",
         "OOPS: Selection is Missing some parameters : startIndex = 8; expected 6 ints for option 2, found 1"},
        {"Text,0 10", "1300,あ,a,简,繁,\n", "ScenarioData00005.csv:12: ",
         "expected the id of a character of Settings/CharaName.csv, or 0 for nobody, found 1300"},
        {"Scene,999", "", "SequenceData00006.csv:3: ", "expected the number of a stage scene, found 999"},
        {"Wait,,1\nSequence,77", "",
         "SequenceData00007.csv:4: ", "expected a scenario with both of its tables, found 00077"},
        {"Selection,2 0 0 0 200 0 0 1 0 0 300 0 0 88", "", "SequenceData00008.csv:3: ", "found 00088"},
        {"CharaChange,300 66", "", "SequenceData00009.csv:3: ", "found 00066"},
        {"EndInGame,0 55", "", "SequenceData00010.csv:3: ", "found 00055"},
        {"SceneToChapterStart,-2", "", "SequenceData00011.csv:3: ", "found -00002"},
    };
    for (int id = 1; id <= std::ssize(CASES); ++id) {
        // The number is the position in CASES plus one, and the file names in the cases depend on
        // it, so a new case belongs at the end.
        WriteScenario(id, CASES[id - 1].rows, CASES[id - 1].moreLines);
    }
    Boot();
    for (int id = 1; id <= std::ssize(CASES); ++id) {
        SCOPED_TRACE(CASES[id - 1].rows);
        try {
            m_reader.LoadScenrario(id);
        } catch (const std::out_of_range&) {
        }
        // This holds only if TakeErrors hands over what was logged since its last call, as the
        // errors of earlier cases would be counted otherwise.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(CASES[id - 1].where), HasSubstr(CASES[id - 1].what))));
    }
}

TEST_F(ConversionTest, LeavingForTheTitleOrEndingWithoutAScenarioNamesNone) {
    // Here -1 stands for no scenario, unlike the -2 that is reported above, and EndInGame may
    // leave the value out. Six commands from six rows mean that none was dropped.
    WriteScenario(1,
                  "SceneToChapterEnd,-1\nSceneToSpecial,-1 0 58\nCharaChange,300 -1\nEndInGame,0 -1\nEndInGame,0\n"
                  "Scene,9");
    Boot();
    m_reader.LoadScenrario(1);
    EXPECT_EQ(m_reader.CommandList().size(), 6u);
}

} // namespace
} // namespace Halvern

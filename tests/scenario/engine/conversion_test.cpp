#include "commands/command_text.h"
#include "data/game_data.h"
#include "scenario/engine/scenario_exceptions.h"
#include "support/scenario_test.h"

namespace Halvern {
namespace {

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
    for (const CommandTypes type : Engine::EnumValues<CommandTypes>()) {
        // A line is built by the converter itself, from the text table.
        const bool hasClass = !std::set{Text, CharaActive, FadeOut, Environment, Test, Undefined}.contains(type);
        EXPECT_EQ(CommandFactory::Find(type) != nullptr, hasClass) << Engine::EnumName(type);
    }
}

TEST(CommandRow, OldTablesInvertTheirFlagsAndNothingFadesBeforeTheScreen) {
    const SequenceData::Param values;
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
    EXPECT_THAT(m_reader.GetGeneralPreloadList(PreloadTypes::EngineScene), ElementsAre(9, 34));
    EXPECT_EQ(m_reader.GetPreloadSeList().size(), 1u);
    EXPECT_EQ(m_reader.SeCommandList().size(), 2u);
}

TEST_F(ConversionTest, AFailedLoadSaysWhatIsWrongAndKeepsNoCommands) {
    WriteScenario(1, "Text,0 0");
    WriteScenario(2, "Text,0 0\nWait");
    WriteScenario(3, "");
    std::filesystem::remove(m_content.Path() / "Tables/SequenceData00003.csv");
    Boot();
    m_reader.LoadScenrario(1);
    EXPECT_THROW(m_reader.LoadScenrario(2), std::out_of_range);
    EXPECT_TRUE(m_reader.CommandList().empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to convert Sequence '00002' by out_of_range: ")));
    EXPECT_THROW(m_reader.LoadScenrario(3), NotFoundSequenceException);
    EXPECT_THROW(m_reader.LoadScenrario(4), NotFoundScenarioException);
}

} // namespace
} // namespace Halvern

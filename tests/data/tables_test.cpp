/*
 * Checks how CSV tables are parsed and how the managers built on them answer lookups. The first
 * tests hand text straight to a table through Parsed, or call id functions that need no data at
 * all. The tests on TablesTest write content files first and start the managers afterwards, then
 * query them through Tables, Localize and Data. Errors that a test provokes are taken from m_log
 * and compared in full, so one extra message fails the test as surely as a missing one.
 */
#include "data/data_manager.h"
#include "data/localize/localizers.h"
#include "data/story/chapter_checker.h"
#include "data/tables/sound_tables.h"
#include "engine/ui/label.h"
#include "support/data_test.h"

namespace Halvern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string COMMANDS = "Version,7,,,\nCommandType,DataInt,DataFloat,DataString,Note\n";
const std::string LINES = "Chara,TextJp,TextEg,TextChS,TextChT,Voice\n";
const std::string STRINGS = "KEY,Japanese,English,SimplifiedChinese,TraditionalChinese\n";

// Reads a fresh Table from text. The reader's name "table" is what the expected messages begin
// with, as in "table:3:".
template <class Table>
Table Parsed(const std::string& text) {
    Table table;
    Engine::CsvReader reader(text, "table");
    table.Read(reader);
    return table;
}

TEST(CommandTable, SplitsItsCellsIntoArguments) {
    // A run of spaces parts numbers just as one space does, so " 1  -2 " gives {1, -2}. Strings
    // are parted at "|", and the empty piece between two bars is kept: "a,b||c" gives three
    // strings. The row "500" has one cell under five headings and a type given by number; its
    // argument lists come out empty.
    const auto table = Parsed<SequenceData>(COMMANDS + "FadeIn, 1  -2 ,0.5 1 2 3,\"a,b||c\",a note\n500\n");
    EXPECT_EQ(table.Version, 7);
    EXPECT_THAT(table.param,
                ElementsAre(SequenceData::Param{CommandTypes::FadeIn, {1, -2}, {0.5f, 1, 2, 3}, {"a,b", "", "c"}},
                            SequenceData::Param{CommandTypes{500}}));
    const SequenceData::Param& row = table.param[0];
    EXPECT_EQ(row.GetInt(2, 9), 9);
    EXPECT_EQ(row.GetInt(-1, 9), 9);
    // The argument is the index of the first of three floats. From 1 there are 1, 2 and 3; from 2
    // only two of the four values remain, so the whole vector falls back to zero instead of being
    // filled in part.
    EXPECT_EQ(row.GetVector3(1), Vector3(1, 2, 3));
    EXPECT_EQ(row.GetVector3(2), Vector3(0));
}

TEST(CommandTable, NamesTheLineOfAFault) {
    const std::pair<std::string, std::string> FAULTS[] = {
        {"CommandType,DataInt\n", "table:1: expected 'Version'"},
        {"Version,7\nCommandType,DataInt,DataFloat\n", "table:2: expected a column 'DataString'"},
        {"Version,7\nCommandType,DataInts\n", "table:2: the column 'DataInts'"},
        {COMMANDS + "Wait,1.5,,,\n", "table:3: expected a valid DataInt"},
        {COMMANDS + "Wait,99999999999,,,\n", "table:3: expected a valid DataInt"},
        {COMMANDS + "Wait,,nan,,\n", "table:3: expected a valid DataFloat"},
        {COMMANDS + "Wait,,,,\nWait,,,,one, too many\n", "table:4: expected a heading over every cell"},
    };
    for (const auto& fault : FAULTS) {
        EXPECT_THAT([&] { Parsed<SequenceData>(fault.first); },
                    ThrowsMessage<Engine::ContentError>(HasSubstr(fault.second)));
    }
}

TEST(TextTable, ACommaOutsideQuotesIsAFaultEvenBeforeAnEmptyVoice) {
    // With quotes the comma belongs to the English text, and the trailing comma leaves the Voice
    // cell empty.
    const auto table = Parsed<ScenarioTableData>(LINES + "100,朝だ。,\"Morning, at last.\",天亮了。,天亮了。,\n");
    EXPECT_EQ(table.param.at(0).TextEg, "Morning, at last.");
    EXPECT_EQ(table.param.at(0).Line, 2);
    EXPECT_THAT(
        [] { Parsed<ScenarioTableData>(LINES + "100,a,b,c,d,\n100,朝だ。,Morning, at last.,天亮了。,天亮了。,\n"); },
        ThrowsMessage<Engine::ContentError>(
            HasSubstr("table:3: expected a heading over every cell, but the line has 7 cells and 6 headings")));
}

TEST(Definitions, CharacterIdsTellTheirKind) {
    using namespace GameDefine;
    // Tests the edges of the id ranges: 10200 is the first unknown id, and 10199 just below it
    // still belongs to the mod characters. Neither a special id such as 100500 nor a negative one
    // counts as unknown.
    EXPECT_TRUE(IsUnknownChara(10200) && IsUnknownChara(CharaID::UNKNOWN));
    EXPECT_FALSE(IsUnknownChara(9999) || IsUnknownChara(100500) || IsUnknownChara(-10200));
    EXPECT_TRUE(IsModChara(2000) && IsModChara(10199) && !IsModChara(10200));
    EXPECT_EQ(GetOriginalCharaID(CharaID::HARRODE_C), CharaID::HARRODE);
    EXPECT_EQ(ConvertSpecialToNormal(100500), 500);
    EXPECT_EQ(SceneNameDefine::NameOf(SceneDefine::Blank), "021Blank");
    // A scene number without a name gives an empty name and no failure.
    EXPECT_EQ(SceneNameDefine::NameOf(SceneDefine{81}), "");
}

TEST(ScenarioList, DerivesCategoryAndChapterFromTheId) {
    // Each expected name also supplies its input, because std::stoi reads the leading number and
    // stops at the space: "00007 (Test.7)" gives the id 7. The name must then come back with the
    // id padded to five digits. Neighbours such as 27119 and 27120 lie on either side of a
    // chapter's border.
    for (const std::string name :
         {"-10000 (Other.-10000)", "00007 (Test.7)", "12005 (RouteFirst.2)", "26999 (RouteSecond.6)",
          "27119 (RouteSecond.7)", "27120 (RouteSecond.8)", "28039 (RouteSecond.9)", "28279 (RouteSecond.10)",
          "28280 (RouteSecond.11)", "35000 (Other.35000)", "45000 (Character.2)", "89999 (Character.1)",
          "91005 (Special.ChangeCharacter.5)", "93120 (Special.ChapterStart.12)", "100000 (Other.100000)"}) {
        ScenarioListData::Info info{.Index = std::stoi(name)};
        info.CalculateIndex();
        EXPECT_EQ(info.FileName, name);
    }
}

class TablesTest : public Testing::DataTest {
protected:
    // Changes the setting itself, so whatever listens to the language reacts as it would to the
    // player's choice.
    static void Speak(Languages language) { Data().ConfigData().Language.SetValue(language); }
    static const DataManager& Tables() { return *DataManager::Instance(); }
    static const LocalizeManager& Localize() { return *LocalizeManager::Instance(); }
};

TEST_F(TablesTest, AScenariosTablesAreFoundByItsId) {
    // The file's number has five digits, so Load(7) looks for ScenarioData00007.
    m_content.Write("Tables/ScenarioData00007.csv",
                    LINES + "200,朝だ。,\"Morning, at last.\",天亮了。,天亮了。,AVR_0001\n");
    StartManagers();
    ScenarioTextTable lines;
    lines.Load(7);
    Speak(Languages::TraditionalChinese);
    // The row has a Traditional Chinese cell too, but the English text is what GetText gives under
    // this language.
    EXPECT_EQ(lines.GetText(0), "Morning, at last.");
    EXPECT_EQ(lines.GetText(-1), "");
    EXPECT_TRUE(m_log.Has("Index out of bounds!!"));
    // No table exists for this id. Loading it must still drop the row read before, or the old
    // lines would pass for those of the new scenario.
    lines.Load(99998);
    EXPECT_EQ(lines.GetCount(), 0);
    EXPECT_EQ(lines.GetData(0), nullptr);
}

TEST_F(TablesTest, ScenariosAreNamedAfterTheirChapters) {
    // The id 11000 comes twice, and the later entry with chapter 9 must lose. A ChapterNumber in
    // the list overrides the one derived from the id: 12000 would give chapter 2, but is listed as
    // 7.
    m_content.Write("General/ScenarioList.yaml", R"(
type: ScenarioListData
InfoList: [{Index: 11000}, {Index: 45000}, {Index: 92040}, {Index: 92070}, {Index: 93120}, {Index: 93230}, {Index: 91005},
           {Index: 12000, ChapterNumber: 7}, {Index: 46000, ChapterNumber: 8}, {Index: 11000, ChapterNumber: 9}]
)");
    StartManagers();
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("the id 11000 is repeated")));
    // Each case holds an id, its localize key and its formatted number. For a chapter start the
    // key comes from the digits after 93: 93120 gives "1.2" and 93230 gives "2.3". Side stories
    // are lettered, so the second is B, while the number 8 gets no letter and leaves the text
    // ending in a space.
    const std::tuple<int, std::string, std::string> CASES[] = {
        {11000, "ChapterName.1.1", "Chapter 1"},
        {12000, "ChapterName.1.7", "Chapter 7"},
        {45000, "ChapterName.3.2", "Side Story B"},
        {46000, "ChapterName.3.8", "Side Story "},
        {92040, "ChapterNameUnknown", "Re: Chapter 6"},
        {92070, "ChapterNameUnknown", "Extra"},
        {93120, "ChapterName.1.2", "Extra"},
        {93230, "ChapterName.2.3", "Extra"},
        {91005, "ChapterNameUnknown", "Extra"},
    };
    for (const auto& [id, key, number] : CASES) {
        EXPECT_EQ(ChapterChecker::GetChapterLocalizeKey(id), key);
        EXPECT_EQ(ChapterChecker::GetFormattedChapterNumber(id), number);
    }
    EXPECT_EQ(Tables().GetChapterData(11000)->Index, 1);
    // An id that is not listed has no chapter data, yet GetScenarioInfo still answers for it, with
    // an entry marked to be left out of the save.
    EXPECT_EQ(Tables().GetChapterData(11001), nullptr);
    EXPECT_TRUE(Tables().GeneralData().GetScenarioInfo(11001).IgnoreFileSave);
    Data().SystemData().MakeAllReaded();
    EXPECT_TRUE(Data().SystemData().IsScenarioReaded(46000));
}

TEST_F(TablesTest, EveryCharacterHasANameAndColours) {
    StartManagers();
    for (const CharaID id : Engine::EnumValues<CharaID>()) {
        if (id == CharaID::NONE) {
            continue;
        }
        // Compares two truths, so it fails both for a character without a name and for a BASE that
        // has one.
        EXPECT_EQ(Tables().CharaData().FindName(id).empty(), id == CharaID::BASE) << Engine::EnumName(id);
        EXPECT_NE(Tables().CharaTextData().FindDataByID(id), nullptr);
    }
    // The unknown form hides the name but shares the text data of the character behind it.
    EXPECT_EQ(Tables().CharaData().FindName(CharaID::UNKNOWN_BELCOTE), "???");
    EXPECT_EQ(Tables().CharaTextData().FindDataByID(CharaID::UNKNOWN_BELCOTE)->id, CharaID::BELCOTE);
    EXPECT_EQ(Tables().CharaData().NameToID("nobody"), 100);
    Speak(Languages::SimplifiedChinese);
    EXPECT_EQ(Tables().CharaData().FindName(CharaID::AVERIN), "艾维林");
}

TEST_F(TablesTest, MissingTablesAnswerAsMissingRowsDo) {
    // This preload list names no assets, so the managers start without their tables. Each lookup
    // below must then give its usual answer for a missing row, not follow a null pointer.
    m_content.Write("Preload.yaml", "type: AddressablePreloadData");
    StartManagers();
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre("OOPS: I cannot load scenario list!", HasSubstr("find LocalizeData!"),
                                                HasSubstr("find LocalizeSpriteSet!")));
    EXPECT_EQ(Tables().GeneralData().GetNewGameSqid(), -1);
    EXPECT_EQ(Tables().FindLoadingSprite(11000), nullptr);
    EXPECT_EQ(Tables().CharaData().FindName(CharaID::AVERIN), "");
    EXPECT_EQ(LipSyncDefine::AnimationIndex(CharaID::AVERIN, "AVR_0001"), 0);
}

TEST_F(TablesTest, LipSyncCuesAreNumberedFromOne) {
    m_content.Write("Settings/LipSync.yaml", "{type: LipSyncDefine, cues: {AVERIN: [first, second]}}");
    Preload();
    // Counting from one leaves 0 free to mean that there is no such cue, whether the character has
    // other cues or has no list at all.
    EXPECT_EQ(LipSyncDefine::AnimationIndex(CharaID::AVERIN, "second"), 2);
    EXPECT_EQ(LipSyncDefine::AnimationIndex(CharaID::AVERIN, "third"), 0);
    EXPECT_EQ(LipSyncDefine::AnimationIndex(CharaID::ONDRY, "second"), 0);
}

TEST_F(TablesTest, StringsAreGatheredFromAllTopicsAndFailuresAreLogged) {
    m_content.Write("Localize/Strings/A.csv", STRINGS + "Test.Yes,はい,Yes,是,是\n");
    // Repeats a key from A.csv with other texts. The first one read stays, so the lookup gives
    // "Yes" and not "Aye", and the repeat is logged.
    m_content.Write("Localize/Strings/B.csv", STRINGS + "Test.Yes,ええ,Aye,对,對\nTest.No,いいえ,No,否,否\n");
    m_content.Write("Localize/LocalizeSpriteSet.yaml", "{type: LocalizeSpriteSet, param: [{KEY: Logo, Sprites: [~]}]}");
    StartManagers();
    EXPECT_EQ(Localize().GetLocalizeString("Test.Yes"), "Yes");
    EXPECT_EQ(Localize().GetLocalizeString("Test.No", Languages::Japanese), "いいえ");
    // A language without a column gives an empty text and logs nothing, whereas Max is reported.
    // The full list of errors below proves the difference.
    EXPECT_EQ(Localize().GetLocalizeString("Test.No", Languages::German), "");
    EXPECT_EQ(Localize().GetLocalizeString("Test.No", Languages::Max), "");
    EXPECT_EQ(Localize().GetLocalizeString("Test.Maybe"), "");
    EXPECT_EQ(Localize().GetLocalizeSprite("Logo", Languages::English), nullptr);
    EXPECT_THAT(m_log.TakeErrors(),
                ElementsAre(HasSubstr("'Test.Yes' is repeated"), HasSubstr("'<b>Max</b>' is not supported"),
                            HasSubstr("String Key '<b>Test.Maybe</b>' not found!"),
                            HasSubstr("'<b>English</b>' is not supported")));
}

TEST_F(TablesTest, OnlyUnlockedLocalizersFollowTheLanguage) {
    // The two Chinese cells of Test.Yes differ on purpose, so the locked text shows which of them
    // its lock target chose.
    m_content.Write("Localize/Strings/A.csv", STRINGS + "Test.Yes,はい,Yes,是,對\nTest.No,いいえ,No,否,否\n");
    StartManagers(R"(
- {name: Free, components: {Label: {}, LocalizerUIText: {_localizeKey: Test.Yes}}}
- {name: Locked, components: {WorldLabel: {}, LocalizerSceneText: {_localizeKey: Test.Yes, _lockLanguage: true, _lockTarget: 5}}}
- {name: Once, components: {Label: {}, LocalizeSetter: {key: Test.Yes}}}
)");
    // Joins the texts in the order of the scene's objects, with a space after each one, the last
    // included.
    const auto texts = [] {
        std::string all;
        for (const Ref<Engine::TextBlock>& text : Engine::Scenes::FindAll<Engine::TextBlock>()) {
            all += text->Text() + " ";
        }
        return all;
    };
    EXPECT_EQ(texts(), "Yes 對 Yes ");
    Speak(Languages::Japanese);
    // Only the first text follows the change. The locked one keeps its language, and
    // LocalizeSetter writes its text once and does not listen afterwards.
    EXPECT_EQ(texts(), "はい 對 Yes ");
    Engine::Scenes::Find<LocalizerUIText>()->SetLocalizeKey("Test.No");
    Engine::Scenes::Find<LocalizerUIText>()->SetLocalizeKey("");
    EXPECT_EQ(texts(), "いいえ 對 Yes ");
}

} // namespace
} // namespace Halvern

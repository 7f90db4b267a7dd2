/*
 * Tests how assets are found, loaded, shared and released, and how the CSV reader splits text and
 * refuses bad input. Recipe serves as a small asset that can refer to another one. Store and
 * reader are tested directly, while the Assets functions run inside a world because their
 * asynchronous answers arrive with its frames. Faults must name the file and, where it is known,
 * the line.
 */
#include "engine/assets/assets.h"

#include "engine/assets/csv.h"
#include "engine/assets/data_asset.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Recipe : DataAsset {
    int servings = 0;
    // Given in YAML as an address and loaded along with this recipe, which then keeps it alive.
    std::shared_ptr<Recipe> side;

    void Describe(Fields& fields) override { fields("servings", servings)("side", side); }
};
ENGINE_DATA_ASSET(Recipe);

using AssetsTest = Testing::WorldTest;

TEST(AssetStore, LaterFoldersWinAndNoAddressLeavesThem) {
    const Testing::TemporaryFolder disk;
    // Exists just outside both folders, so an address that reaches it fails for leaving the
    // folders and not for want of a file.
    disk.Write("secret.yaml", "type: Recipe");
    disk.Write("low/Food/Soup.yaml", "{type: Recipe, servings: 1}");
    disk.Write("low/Food/Rice.yaml", "type: Recipe");
    disk.Write("high/Food/Soup.yaml", "{type: Recipe, servings: 2}");
    AssetStore store({disk.Path() / "low", disk.Path() / "high"});

    EXPECT_EQ(store.Load<Recipe>("Food/Soup")->servings, 2);
    // Soup is in both folders but is listed once.
    EXPECT_THAT(store.List("Food", ".yaml"), ElementsAre("Food/Rice", "Food/Soup"));
    for (const std::string& address : {std::string("../secret"), std::string("Food/../../secret"),
                                       (disk.Path() / "secret").string(), std::string()}) {
        EXPECT_THROW(store.Load<Recipe>(address), ContentError) << address;
        EXPECT_THROW(store.Open(address, ".yaml"), ContentError) << address;
    }
}

TEST_F(AssetsTest, AsynchronousLoadsAnswerInALaterFrameEvenWhenCachedOrMissing) {
    m_content.Write("Soup.yaml", "type: Recipe");
    const std::shared_ptr<Recipe> cached = Assets::Load<Recipe>("Soup");
    std::vector<std::shared_ptr<Recipe>> answers;
    const auto note = [&answers](const std::shared_ptr<Recipe>& recipe) { answers.push_back(recipe); };
    Assets::LoadAsync<Recipe>(m_owner, "Soup", note);
    Assets::LoadAsync<Recipe>(m_owner, "Stew", note);
    // The temporary owner is gone at the end of this statement, so its answer is dropped and two
    // remain of the three requests.
    Assets::LoadAsync<Recipe>(Owner(), "Soup", note);
    // Even the cached Soup must not be answered during the call, so callers can rely on the same
    // order in each case.
    EXPECT_TRUE(answers.empty());
    Step(2);
    EXPECT_THAT(answers, ElementsAre(cached, nullptr));
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("Stew")));
}

TEST_F(AssetsTest, UnloadsOnlyWhatNobodyHolds) {
    m_content.Write("Soup.yaml", "{type: Recipe, side: Bread}");
    m_content.Write("Bread.yaml", "type: Recipe");
    std::shared_ptr<Recipe> soup = Assets::Load<Recipe>("Soup");
    // Watches Bread without holding it. While soup is held, Bread is in use through it.
    const std::weak_ptr<Recipe> bread = soup->side;
    Assets::UnloadUnused();
    EXPECT_EQ(Assets::Load<Recipe>("Soup"), soup);
    soup.reset();
    // Bread is free only after Soup has gone, yet one call must release both.
    Assets::UnloadUnused();
    EXPECT_TRUE(bread.expired());
}

TEST_F(AssetsTest, AFaultGivesOneErrorWithFileAndLine) {
    const std::pair<std::string_view, std::string_view> CASES[] = {
        {"type: Recipe\nservings: [1", "Bad.yaml:"},
        {"type: Cake", "Bad.yaml:1: expected the name"},
        {"type: Recipe\nservings: 99999999999", "Bad.yaml:2: expected a whole number"},
        {"type: Recipe\nservings: 1\nservings: 2", "Bad.yaml:3: 'servings' is given twice"},
        {"type: Recipe\n\nside: Bad", "Bad.yaml:3: 'Bad' includes itself"},
        {"type: Recipe\nside: ../Soup", "Bad.yaml:2: '../Soup': expected an address inside"},
        {"type: Recipe\nside: &loop {side: *loop}", "contains itself"},
    };
    for (const auto& [yaml, expected] : CASES) {
        // The same address is written and loaded anew for each case, so a failed load must not be
        // remembered.
        m_content.Write("Bad.yaml", yaml);
        EXPECT_EQ(Assets::Load<Recipe>("Bad"), nullptr);
        EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr(expected)));
    }
}

TEST(CsvReader, ReadsQuotesLineEndingsAndAByteOrderMark) {
    // Inside quotes a doubled quote stands for one, and the line break belongs to the cell, with
    // CR LF read as a plain newline. The byte order mark is not part of the first cell, and the
    // comma before the line's end makes an empty third cell.
    CsvReader reader(
        "\xEF\xBB\xBF"
        "a,\"b,\"\"c\"\"\r\nd\",\r\n\r\nlast\n\"open",
        "t.csv");
    ASSERT_TRUE(reader.Next());
    EXPECT_EQ(reader.CellCount(), 3u);
    EXPECT_EQ(reader.Cell(0), "a");
    EXPECT_EQ(reader.Cell(1), "b,\"c\"\nd");
    ASSERT_TRUE(reader.Next());
    EXPECT_EQ(reader.Line(), 4);
    EXPECT_EQ(reader.Cell(1), "");
    EXPECT_THAT([&] { reader.Next(); }, testing::ThrowsMessage<ContentError>(HasSubstr("t.csv:5")));
}

TEST(CsvReader, RefusesTextThatIsNotUtf8NamingTheLineAndTheEncodingFound) {
    // The UTF-16 texts contain zero bytes, so their lengths are given: without them the text would
    // end at the first zero. The second of them has no byte order mark. Near the end come a
    // character cut off after two of its three bytes and an overlong form, which UTF-8 forbids.
    const std::pair<std::string_view, std::string_view> CASES[] = {
        // おはよう in Shift_JIS, on the second line.
        {"Chara,TextJp\n200,\x82\xA8\x82\xCD\x82\xE6\x82\xA4\n",
         "t.csv:2: expected UTF-8 text, but the file seems to be in Shift_JIS"},
        {"Chara,TextEg\n100,Fine\n100,Caf\xE9 au lait\n",
         "t.csv:3: expected UTF-8 text, but the file seems to be in Windows-1252"},
        {std::string_view("\xFF\xFE"
                          "C\0h\0a\0r\0a\0\n\0",
                          14),
         "t.csv:1: expected UTF-8 text, but the file seems to be in UTF-16 (little-endian)"},
        {std::string_view("\0C\0h\0a\0r\0a\0,\0T\0e\0x\0t\0\n", 22),
         "t.csv:1: expected UTF-8 text, but the file seems to be in UTF-16 (big-endian)"},
        {"Chara\n\xE6\x9C\x9D\n\xE6\x9C\n", "t.csv:3: expected UTF-8 text, but this line is not"},
        {"Chara\n\xC0\xAF\n", "t.csv:2: expected UTF-8 text"},
    };
    for (const auto& [text, message] : CASES) {
        // The constructor alone must throw, before any row is asked for.
        EXPECT_THAT([text = text] { CsvReader(text, "t.csv"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(message)))
            << message;
    }
    // The counterpart: a byte order mark and characters of three and four bytes are valid and must
    // pass.
    EXPECT_NO_THROW(
        CsvReader("\xEF\xBB\xBF"
                  "a,\xE6\x9C\x9D\xF0\x9F\x8C\x85\n",
                  "t.csv"));
}

} // namespace
} // namespace Engine

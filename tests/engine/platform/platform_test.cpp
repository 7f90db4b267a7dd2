/*
 * Checks how language tags and command lines are read, and what the application does with web
 * pages, notices, quitting and stored preferences. The option tests share one helper that turns a
 * list of arguments into a parse result. The application tests run on a world fixture: they set up
 * the shared ApplicationState or files in the content folder, call the static Application
 * functions, then look at the log, the state or the file left behind.
 */
#include <fstream>

#include "engine/platform/application.h"
#include "engine/platform/application_state.h"
#include "engine/platform/command_line.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LanguageOfTag, ReadsTagsAndLocaleNames) {
    // "jam" begins like "ja" yet must stay Unknown, so comparing the first two letters is not
    // enough.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ja", SystemLanguage::Japanese},
        {"en_GB.UTF-8", SystemLanguage::English},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"jam", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [tag, language] : cases) {
        EXPECT_EQ(LanguageOfTag(tag), language) << tag;
    }
}

std::optional<int> Parse(std::vector<const char*> arguments, LaunchOptions& options) {
    // Parsing expects the program's name in the first place. The list is a copy, so the caller's
    // own stays as it was.
    arguments.insert(arguments.begin(), "program");
    return CommandLine("", options).Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ReadsTheCommonOptions) {
    LaunchOptions options;
    // A repeated --content adds another folder in the order given; it does not replace the one
    // before.
    ASSERT_EQ(Parse({"--content", "/", "--size", "640x900", "--content", ".", "--language", "zh-Hant"}, options),
              std::nullopt);
    EXPECT_THAT(options.contentOverlays, ElementsAre("/", "."));
    EXPECT_EQ(std::pair(options.width, options.height), std::pair(640, 900));
    EXPECT_EQ(options.language, SystemLanguage::ChineseTraditional);
}

TEST(CommandLine, RefusesFaultyOptions) {
    const std::vector<const char*> faults[] = {{"--size", "640"},    {"--size", "0x10"},          {"--size", "9x9x9"},
                                               {"--language", "fr"}, {"--content", "/no/folder"}, {"--colour"}};
    for (const auto& arguments : faults) {
        LaunchOptions options;
        EXPECT_EQ(Parse(arguments, options), EXIT_USAGE) << arguments.back();
    }
}

using ApplicationTest = Testing::WorldTest;

TEST_F(ApplicationTest, OpensOnlyWebPages) {
    Application::OpenUrl("https://example.org/");
    Application::OpenUrl("file:///bin/sh");
    EXPECT_TRUE(m_log.Has("opened https://example.org/"));
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("file:///bin/sh")));
}

TEST_F(ApplicationTest, OpensOnlyTheNoticesInTheirOwnFolder) {
    Service<ApplicationState>().noticesFolder = m_content.Path() / "notices";
    m_content.Write("notices/terms and 100%.md", "terms");
    // This file does exist, so "../elsewhere.md" is refused below for where it lies and not for
    // being absent.
    m_content.Write("elsewhere.md", "not a notice");
    Application::OpenNotice("terms and 100%.md");
    EXPECT_TRUE(m_log.Has("opened file://" + (m_content.Path() / "notices/terms%20and%20100%25.md").string()));

    for (const char* name : {"../elsewhere.md", "absent.md", "", ".", "..", "/etc/passwd"}) {
        Application::OpenNotice(name);
        EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("There is no notice")));
    }
    EXPECT_FALSE(m_log.Has("opened file://" + (m_content.Path() / "elsewhere.md").string()));
}

TEST_F(ApplicationTest, AFailureIsNotHiddenByALaterQuit) {
    Application::Quit();
    // The status of 1 must outlive the call after it, which gives none.
    Application::Quit(1);
    Application::Quit();
    EXPECT_EQ(Service<ApplicationState>().exitStatus, 1);
}

TEST_F(ApplicationTest, DeletingAPreferenceKeepsTheOthers) {
    Service<ApplicationState>().dataFolder = m_content.Path();
    // One key is the start of the other, so deleting by prefix would lose both lines.
    m_content.Write("preferences", "save1=a\nsave10=b\n");
    Application::DeletePreference("save1");
    std::ifstream store(m_content.Path() / "preferences");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(store), {}), "save10=b\n");
}

} // namespace
} // namespace Engine

/*
 * Declares the shared launch options on a CLI11 parser and binds each to a field of the caller's
 * LaunchOptions, directly or through a small parsing callback. Programs add their own options
 * before Parse, which fills the bound variables. Whatever the parser or a callback refuses arrives
 * in Parse as an exception and leaves it as an exit status.
 */
#include "engine/platform/command_line.h"

#include <charconv>

#include <CLI/CLI.hpp>

namespace Engine {
namespace {

constexpr int MAX_SIDE_PIXELS = 8192;

int ParseSide(std::string_view text) {
    int pixels = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), pixels);
    // The end check refuses trailing text such as "720p"; numbers too large for an int come back
    // as an error.
    if (error != std::errc{} || end != text.end() || pixels < 1 || pixels > MAX_SIDE_PIXELS) {
        // This is a kind of CLI::ParseError, so when thrown during parsing it is caught in Parse
        // and reported like any faulty option.
        throw CLI::ValidationError("--size", "expected WxH, each side from 1 to " + std::to_string(MAX_SIDE_PIXELS));
    }
    return pixels;
}

void ParseSize(std::string_view text, LaunchOptions& options) {
    // "1280x720" is cut at index 4 into 1280 and 720. Without an 'x' the height is parsed from an
    // empty text, which ParseSide refuses.
    const size_t cross = text.find('x');
    options.width = ParseSide(text.substr(0, cross));
    options.height = ParseSide(cross == std::string_view::npos ? "" : text.substr(cross + 1));
}

} // namespace

CommandLine::CommandLine(const std::string& description, LaunchOptions& options)
    : m_parser(std::make_unique<CLI::App>(description)) {
    const auto setSize = [&options](const std::string& text) { ParseSize(text, options); };
    const auto setLanguage = [&options](const std::string& tag) { options.language = LanguageOfTag(tag); };

    // Defaults reach only the options added after them, so this comes first. An option given twice
    // then takes its last value instead of being an error.
    m_parser->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Each --content takes exactly one folder, so a word after it is not swallowed as another, and
    // repeats are all kept in order.
    m_parser->add_option("--content", options.contentOverlays, "A folder laid over the bundled content; the last wins")
        ->type_name("DIR")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->check(CLI::ExistingDirectory.description(""));
    m_parser->add_option("--data-dir", options.dataFolder, "Where saves and the log go (default: your data folder)")
        ->type_name("DIR");
    m_parser->add_option_function<std::string>("--size", setSize, "The window's size (default: 1280x720)")
        ->type_name("WxH");
    m_parser->add_option_function<std::string>("--language", setLanguage, "Stands in for the device's language")
        ->type_name("TAG")
        ->check(CLI::IsMember({"ja", "en", "zh-Hans", "zh-Hant"}));
    AddFlag("--developer", options.isDeveloper, "Makes the developer tools reachable");
}

// Defined here because the header only declares CLI::App, and deleting it needs the whole type.
CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    m_parser->add_flag(name, value, help);
}

void CommandLine::AddNumber(const std::string& name, uint32_t& value, const std::string& help) {
    m_parser->add_option(name, value, help)->type_name("N");
}

void CommandLine::AddFile(const std::string& name, std::filesystem::path& value, const std::string& help) {
    m_parser->add_option(name, value, help)->type_name("FILE");
}

void CommandLine::AddInputFile(const std::string& name, std::filesystem::path& value, const std::string& help) {
    m_parser->add_option(name, value, help)->type_name("FILE")->required()->check(CLI::ExistingFile.description(""));
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
    try {
        m_parser->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as an exception, with code 0. The call to exit prints
        // the text; every other code is folded into EXIT_USAGE.
        return m_parser->exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : EXIT_USAGE;
    }
}

} // namespace Engine

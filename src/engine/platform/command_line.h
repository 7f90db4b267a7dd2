#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/launch_options.h"

namespace CLI {
class App;
}

namespace Engine {

/// The exit status of a program that was given a faulty option or script.
inline constexpr int EXIT_USAGE = 2;

/// Reads a program's arguments: the options that every program of the engine takes, and those it adds. The variables
/// it is given are written by `Parse`, and must live until then.
class CommandLine {
public:
    CommandLine(const std::string& description, LaunchOptions& options);
    ~CommandLine();

    void AddFlag(const std::string& name, bool& value, const std::string& help);
    void AddNumber(const std::string& name, uint32_t& value, const std::string& help);
    void AddFile(const std::string& name, std::filesystem::path& value, const std::string& help);
    /// A required argument that names an existing file.
    void AddInputFile(const std::string& name, std::filesystem::path& value, const std::string& help);

    /// Answers an exit status when the program should end at once: after printing the help, or what was wrong.
    std::optional<int> Parse(int argc, const char* const* argv);

private:
    std::unique_ptr<CLI::App> m_parser;
};

} // namespace Engine

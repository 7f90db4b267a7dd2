#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/base/log.h"

namespace Engine {

/// "[FRAME] KIND: TEXT", as every program prints a log line.
std::string FormatLogLine(LogKind kind, std::string_view text);

/// Writes every log line into a file, which it starts afresh, and errors to the terminal if asked to. When the file
/// cannot be written it says so on the terminal, and the game goes on without it.
class LogFile : public Owner {
public:
    LogFile(const std::filesystem::path& path, bool showsErrors);

private:
    void Write(LogKind kind, std::string_view text);

    std::ofstream m_file;
    bool m_showsErrors;
};

} // namespace Engine

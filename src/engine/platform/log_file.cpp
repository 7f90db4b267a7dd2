#include "engine/platform/log_file.h"

#include <array>
#include <iostream>

#include "engine/base/clock.h"

namespace Engine {

std::string FormatLogLine(LogKind kind, std::string_view text) {
    constexpr std::array<std::string_view, 5> KIND_NAMES{"log", "warning", "error", "assert", "exception"};
    return Format("[{0}] {1}: {2}", Time::Frame(), KIND_NAMES.at(ToInt(kind)), text);
}

LogFile::LogFile(const std::filesystem::path& path, bool showsErrors) : m_file(path), m_showsErrors(showsErrors) {
    if (!m_file) {
        std::cerr << "Cannot write " << path.string() << "; this run keeps no log.\n";
    }
    Log::Listen(*this, [this](LogKind kind, std::string_view text) { Write(kind, text); });
}

void LogFile::Write(LogKind kind, std::string_view text) {
    const std::string line = FormatLogLine(kind, text);
    // The last lines before a crash are the ones that are wanted, so none stays in a buffer.
    m_file << line << std::endl;
    if (m_showsErrors && kind >= LogKind::Error) {
        std::cerr << line << '\n';
    }
}

} // namespace Engine

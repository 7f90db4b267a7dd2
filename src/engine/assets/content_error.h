#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// A fault in a content file. Reads "file:line: what is wrong"; line 0 stands for the file as a whole.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, int line, std::string_view problem)
        : std::runtime_error(std::string(file) + (line > 0 ? ":" + std::to_string(line) : "") + ": " +
                             std::string(problem)),
          m_line(line) {}

    int Line() const { return m_line; }

private:
    int m_line;
};

} // namespace Engine

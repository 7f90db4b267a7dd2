#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Reads comma-separated text (RFC 4180) record by record. A byte-order mark and either line ending are accepted, and
/// empty lines are passed over. Text that is not UTF-8 throws a `ContentError` as the reader is made, naming the first
/// line that is not and the encoding that the file seems to be in; so does a quoted cell that does not end properly.
class CsvReader {
public:
    /// `text` must outlive the reader. `file` is for error messages.
    CsvReader(std::string_view text, std::string file);

    /// Moves to the next record; false at the end.
    bool Next();

    size_t CellCount() const { return m_cellCount; }
    /// Empty beyond the record's end. Good until `Next`.
    std::string_view Cell(size_t index) const { return index < m_cellCount ? m_cells[index] : std::string_view(); }
    /// The line on which the record starts.
    int Line() const { return m_recordLine; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    bool Skip(std::string_view token);
    bool SkipLineEnd();
    void ReadQuoted(std::string& cell);
    void ReadPlain(std::string& cell);

    std::string_view m_rest;
    std::string m_file;
    /// Longer than the record at times: the strings are kept for their capacity.
    std::vector<std::string> m_cells;
    size_t m_cellCount = 0;
    int m_line = 1;
    int m_recordLine = 0;
};

} // namespace Engine

/*
 * Splits CSV text into records by taking pieces off the front of `m_rest`. The constructor checks
 * the encoding, then each `Next` fills the cells of one record. Line ends are taken through
 * `SkipLineEnd`, even inside quotes, which keeps `m_line` right.
 */
#include "engine/assets/csv.h"

#include <algorithm>

#include "engine/assets/content_error.h"
#include "engine/assets/text_encoding.h"

namespace Engine {

CsvReader::CsvReader(std::string_view text, std::string file) : m_rest(text), m_file(std::move(file)) {
    if (const std::optional<EncodingFault> fault = FindEncodingFault(text)) {
        constexpr std::string_view REMEDY = ": save the table as CSV in UTF-8";
        const std::string found =
            fault->found == "not UTF-8" ? "this line is not" : "the file seems to be in " + fault->found;
        throw ContentError(m_file, fault->line, "expected UTF-8 text, but " + found + std::string(REMEDY));
    }
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first cell.
    Skip(BYTE_ORDER_MARK);
}

bool CsvReader::Next() {
    while (SkipLineEnd()) {
    }
    m_cellCount = 0;
    m_recordLine = m_line;
    if (m_rest.empty()) {
        return false;
    }
    do {
        // Only ever grows; `m_cellCount` tells how many cells belong to this record.
        m_cells.resize(std::max(m_cells.size(), m_cellCount + 1));
        std::string& cell = m_cells[m_cellCount++];
        Skip("\"") ? ReadQuoted(cell) : ReadPlain(cell);
    } while (Skip(","));
    // Only a quoted cell can fail here, as in "a"b, since a plain one runs up to a comma, a line
    // end or the end of the text.
    if (!m_rest.empty() && !SkipLineEnd()) {
        Fail("expected a comma or the end of the line after a closing quote");
    }
    return true;
}

void CsvReader::Fail(std::string_view problem) const {
    // Names the line where the record starts, even if the fault lies further down in a cell of
    // several lines.
    throw ContentError(m_file, m_recordLine, problem);
}

bool CsvReader::Skip(std::string_view token) {
    const bool isThere = m_rest.starts_with(token);
    m_rest.remove_prefix(isThere ? token.size() : 0);
    return isThere;
}

bool CsvReader::SkipLineEnd() {
    // "\r\n" is tried before "\r", or it would count as two lines.
    const bool isThere = Skip("\n") || Skip("\r\n") || Skip("\r");
    m_line += isThere ? 1 : 0;
    return isThere;
}

void CsvReader::ReadQuoted(std::string& cell) {
    cell.clear();
    while (!m_rest.empty()) {
        // The doubled quote must be tried first, or it would end the cell. Thus "a ""b""" reads as
        // a "b".
        if (Skip("\"\"")) {
            cell += '"';
        } else if (Skip("\"")) {
            return;
        } else if (SkipLineEnd()) {
            // Any line ending inside a cell is stored as "\n".
            cell += '\n';
        } else {
            cell += m_rest.front();
            m_rest.remove_prefix(1);
        }
    }
    Fail("expected a closing quote");
}

void CsvReader::ReadPlain(std::string& cell) {
    // Quotes are not looked for, so one in the middle of a plain cell is kept as text.
    const auto end = std::ranges::find_if(m_rest, [](char c) { return c == ',' || c == '\n' || c == '\r'; });
    cell.assign(m_rest.begin(), end);
    m_rest.remove_prefix(cell.size());
}

} // namespace Engine

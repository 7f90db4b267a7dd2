#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/csv.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// A table that a writer keeps in a spreadsheet. The start of the file's name says which kind it is. A fault in the
/// file fails the load, naming the line.
class CsvTable : public Engine::Asset {
public:
    using Family = CsvTable;
    using Factory = std::shared_ptr<CsvTable> (*)();

    static void Register(std::string_view namePrefix, Factory factory);

    /// Runs on a loader thread.
    virtual void Read(Engine::CsvReader& reader) = 0;

    /// The file that it was read from, for messages about its rows; empty for one made by code.
    const std::string& File() const { return m_file; }
    void SetFile(std::string file) { m_file = std::move(file); }

private:
    std::string m_file;
};

/// Registers a kind of table as the program starts: `const CsvTableRegistration<Prices> PRICES("Prices");`.
template <class T>
struct CsvTableRegistration {
    explicit CsvTableRegistration(std::string_view namePrefix) {
        CsvTable::Register(namePrefix, []() -> std::shared_ptr<CsvTable> { return std::make_shared<T>(); });
    }
};

/// How a cell's text becomes a field. Each answers false for a text that is no such value. Numbers in a list are
/// separated by spaces and texts by '|'. An empty cell leaves a number or a colour as it is.
namespace CsvCell {

bool Parse(std::string_view text, std::string& value);
bool Parse(std::string_view text, int& value);
bool Parse(std::string_view text, float& value);
bool Parse(std::string_view text, Color& value);
bool Parse(std::string_view text, std::vector<std::string>& values);
bool Parse(std::string_view text, std::vector<int>& values);
bool Parse(std::string_view text, std::vector<float>& values);

template <Engine::NamedEnum Enum>
bool Parse(std::string_view text, Enum& value) {
    const std::optional<Enum> parsed = Engine::ParseEnum<Enum>(Engine::Trim(text));
    value = parsed.value_or(value);
    return parsed.has_value();
}

} // namespace CsvCell

enum class CsvPresence { Required, Optional };

/// A column by its heading, and the field of a `Row` that it fills.
template <class Row>
struct CsvColumn {
    template <class T>
    CsvColumn(std::string_view heading, T Row::*field, CsvPresence presence = CsvPresence::Required)
        : heading(heading),
          presence(presence),
          parse([field](std::string_view text, Row& row) { return CsvCell::Parse(text, row.*field); }) {}
    /// A column for the writer's own use.
    explicit CsvColumn(std::string_view heading) : heading(heading) {}

    std::string_view heading;
    CsvPresence presence = CsvPresence::Optional;
    std::function<bool(std::string_view text, Row& row)> parse;
};

/// Reads a line of headings, and answers the column that each of its cells names.
template <class Row>
std::vector<const CsvColumn<Row>*> ReadCsvHeadings(Engine::CsvReader& reader,
                                                   std::initializer_list<CsvColumn<Row>> columns) {
    if (!reader.Next()) {
        reader.Fail("expected a line of column headings");
    }

    std::vector<const CsvColumn<Row>*> layout;
    for (size_t i = 0; i < reader.CellCount(); ++i) {
        const std::string_view heading = Engine::Trim(reader.Cell(i));
        const auto* column = std::ranges::find(columns, heading, &CsvColumn<Row>::heading);
        if (!heading.empty() && (column == columns.end() || std::ranges::count(layout, column) > 0)) {
            reader.Fail(Format("the column '{0}' is unknown or repeated", heading));
        }
        layout.push_back(heading.empty() ? nullptr : column);
    }
    for (const CsvColumn<Row>& column : columns) {
        if (column.presence == CsvPresence::Required && std::ranges::count(layout, &column) == 0) {
            reader.Fail(Format("expected a column '{0}'", column.heading));
        }
    }
    return layout;
}

/// Reads a line of headings, in any order, and then every line that is left as a row. A line with more cells than
/// there are headings is a fault. A `Row` with an `int Line` learns the line on which it starts.
template <class Row>
std::vector<Row> ReadCsvRows(Engine::CsvReader& reader, std::initializer_list<CsvColumn<Row>> columns) {
    const std::vector<const CsvColumn<Row>*> layout = ReadCsvHeadings(reader, columns);
    std::vector<Row> rows;
    while (reader.Next()) {
        if (reader.CellCount() > layout.size()) {
            // Even an empty cell past the headings tells of a comma that has moved the cells after it.
            reader.Fail(
                Format("expected a heading over every cell, but the line has {0} cells and {1} headings; a "
                       "text with a comma needs quotes",
                       reader.CellCount(), layout.size()));
        }
        Row& row = rows.emplace_back();
        if constexpr (requires { row.Line; }) {
            row.Line = reader.Line();
        }
        for (size_t i = 0; i < layout.size(); ++i) {
            const CsvColumn<Row>* column = layout[i];
            if (!column && !reader.Cell(i).empty()) {
                reader.Fail("expected a heading over every cell; a text with a comma needs quotes");
            }
            if (column && column->parse && !column->parse(reader.Cell(i), row)) {
                reader.Fail(Format("expected a valid {0}, found '{1}'", column->heading, reader.Cell(i)));
            }
        }
    }
    rows.shrink_to_fit();
    return rows;
}

} // namespace Halvern

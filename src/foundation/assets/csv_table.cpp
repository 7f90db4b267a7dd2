/*
 * Turns .csv files into tables and cell texts into values. Kinds of table register a name prefix
 * and a factory; DecodeTable picks the factory by the file's name and lets the new table read its
 * own rows. The Parse functions answer false for a bad text and leave the error message to the
 * caller.
 */
#include "foundation/assets/csv_table.h"

#include <cmath>
#include <map>

#include "engine/base/strings.h"

namespace Halvern {

namespace {

std::map<std::string_view, CsvTable::Factory>& Factories() {
    // Built on first use, because registrations run during static initialisation, whose order
    // across source files is not fixed. The keys are views, so the text of a prefix must live as
    // long as the program; a string literal does.
    static std::map<std::string_view, CsvTable::Factory> factories;
    return factories;
}

std::shared_ptr<CsvTable> MakeTableFor(const Engine::AssetSource& source) {
    const std::string name = source.path.stem().string();
    std::string kinds;
    // The map runs in sorted order and the first match wins: with "Item" and "ItemShop"
    // registered, a file "ItemShop1" gets the table for "Item".
    for (const auto& [prefix, factory] : Factories()) {
        if (name.starts_with(prefix)) {
            return factory();
        }
        kinds += Format(" {0}", prefix);
    }
    source.Fail("expected the name of a table to start with one of:" + kinds);
}

std::shared_ptr<Engine::Asset> DecodeTable(const Engine::AssetSource& source) {
    const std::shared_ptr<CsvTable> table = MakeTableFor(source);
    const std::string text = source.ReadBytes();
    // Must come before the reader is made, which is given this name.
    table->SetFile(source.path.string());
    Engine::CsvReader reader(text, table->File());
    table->Read(reader);
    return table;
}

const Engine::AssetRegistration<CsvTable> CSV_TABLES({".csv"}, DecodeTable);

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    text = Engine::Trim(text);
    // An empty text yields the present value and so counts as valid. A malformed one also leaves
    // the value alone, but answers false.
    const std::optional<Number> parsed = text.empty() ? value : Engine::ParseNumber<Number>(text);
    value = parsed.value_or(value);
    // Infinity and NaN are refused even where the text parses.
    return parsed && std::isfinite(*parsed);
}

template <class Number>
bool ParseNumbers(std::string_view text, std::vector<Number>& values) {
    text = Engine::Trim(text);
    if (!text.empty()) {
        // One more than the spaces is an upper limit: "3  5" reserves three places and fills two.
        values.reserve(static_cast<size_t>(std::ranges::count(text, ' ')) + 1);
    }
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(' '));
        // Numbers are added behind those already in the list, and a bad word leaves the earlier
        // ones there.
        if (!ParseNumber(word, values.emplace_back())) {
            return false;
        }
        text = Engine::Trim(text.substr(word.size()));
    }
    return true;
}

} // namespace

void CsvTable::Register(std::string_view namePrefix, Factory factory) {
    Factories().emplace(namePrefix, factory);
}

bool CsvCell::Parse(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool CsvCell::Parse(std::string_view text, int& value) {
    return ParseNumber(text, value);
}

bool CsvCell::Parse(std::string_view text, float& value) {
    return ParseNumber(text, value);
}

bool CsvCell::Parse(std::string_view text, Color& value) {
    const std::optional<Color> parsed = text.empty() ? value : Color::FromHex(Engine::Trim(text));
    value = parsed.value_or(value);
    return parsed.has_value();
}

bool CsvCell::Parse(std::string_view text, std::vector<std::string>& values) {
    if (!text.empty()) {
        const std::vector<std::string_view> pieces = Engine::Split(text, '|');
        values = std::vector<std::string>(pieces.begin(), pieces.end());
    }
    return true;
}

bool CsvCell::Parse(std::string_view text, std::vector<int>& values) {
    return ParseNumbers(text, values);
}

bool CsvCell::Parse(std::string_view text, std::vector<float>& values) {
    return ParseNumbers(text, values);
}

} // namespace Halvern

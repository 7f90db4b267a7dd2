/*
 * Builds an enumeration's table of names and values from the text of its declaration and looks
 * entries up in either direction. The constructor reads enumerators from left to right and calls
 * Parse on the entries gathered so far, so an initialiser can refer to an earlier name. Names are
 * kept as views, so the declaration text must outlive the table; the macros pass string literals.
 */
#include "engine/base/enum.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/strings.h"

namespace Engine {

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : m_typeName(typeName) {
    for (const std::string_view enumerator : Split(declaration, ',')) {
        const size_t equals = enumerator.find('=');
        const std::string_view name = Trim(enumerator.substr(0, equals));
        // A trailing comma in the declaration leaves an empty piece.
        if (name.empty()) {
            continue;
        }
        if (equals == std::string_view::npos) {
            // Counts on from the previous entry: "A, B = 5, C" gives 0, 5 and 6.
            m_entries.push_back({name, m_entries.empty() ? 0 : m_entries.back().value + 1});
        } else if (const std::optional<std::int32_t> value = Parse(Trim(enumerator.substr(equals + 1)))) {
            m_entries.push_back({name, *value});
        } else {
            throw std::logic_error("'" + std::string(enumerator) + "' needs a decimal number or an earlier name");
        }
    }
}

bool EnumTable::IsNamed(std::int32_t value) const {
    return std::ranges::find(m_entries, value, &Entry::value) != m_entries.end();
}

std::string EnumTable::NameOf(std::int32_t value) const {
    const auto entry = std::ranges::find(m_entries, value, &Entry::value);
    return entry != m_entries.end() ? std::string(entry->name) : std::to_string(value);
}

std::optional<std::int32_t> EnumTable::Parse(std::string_view text) const {
    const auto entry = std::ranges::find(m_entries, text, &Entry::name);
    return entry != m_entries.end() ? entry->value : ParseNumber<std::int32_t>(text);
}

} // namespace Engine

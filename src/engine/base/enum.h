#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration that knows its names at run time: `ENGINE_ENUM(Hand, Right, Left, Either = 10);`.
/// Values are written as integer literals or earlier names. It may hold any int32, named or not.
#define ENGINE_ENUM(Name, ...) ENGINE_DETAIL_ENUM(inline, Name, #__VA_ARGS__, __VA_ARGS__)
/// The same inside a class.
#define ENGINE_NESTED_ENUM(Name, ...) ENGINE_DETAIL_ENUM(friend, Name, #__VA_ARGS__, __VA_ARGS__)

#define ENGINE_DETAIL_ENUM(linkage, Name, declaration, ...)                 \
    enum class Name : std::int32_t { __VA_ARGS__ };                         \
    [[maybe_unused]] linkage const ::Engine::EnumTable& EnumTableOf(Name) { \
        static const ::Engine::EnumTable table(#Name, declaration);         \
        return table;                                                       \
    }                                                                       \
    static_assert(true)

namespace Engine {

/// The names and values of one enumeration, in the order of declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        std::int32_t value;
    };

    EnumTable(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return m_typeName; }
    const std::vector<Entry>& Entries() const { return m_entries; }
    bool IsNamed(std::int32_t value) const;
    /// The value's first name, or its number when it has none.
    std::string NameOf(std::int32_t value) const;
    /// Accepts a name or a number.
    std::optional<std::int32_t> Parse(std::string_view text) const;

private:
    std::string_view m_typeName;
    std::vector<Entry> m_entries;
};

template <typename T>
concept NamedEnum = requires(T value) {
    EnumTableOf(value);
};

template <typename Enum>
requires std::is_enum_v<Enum>
constexpr std::int32_t ToInt(Enum value) {
    return static_cast<std::int32_t>(value);
}

template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return EnumTableOf(value).NameOf(ToInt(value));
}

template <NamedEnum Enum>
bool IsNamed(Enum value) {
    return EnumTableOf(value).IsNamed(ToInt(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
    const std::optional<std::int32_t> value = EnumTableOf(Enum{}).Parse(text);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumTable::Entry& entry : EnumTableOf(Enum{}).Entries()) {
        values.push_back(static_cast<Enum>(entry.value));
    }
    return values;
}

} // namespace Engine

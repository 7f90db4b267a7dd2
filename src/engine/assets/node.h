#pragma once

#include <cmath>
#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content_error.h"
#include "engine/base/enum.h"
#include "engine/base/strings.h"

namespace Engine {

/// A piece of a YAML document: nothing, a scalar, a list or a map. It remembers where it was written, and every
/// accessor that finds something else than it is asked for throws a `ContentError` that points there.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    Node() = default;
    /// A scalar that comes from code or from a table's cell.
    explicit Node(std::string text, std::string_view file = "", int line = 0);

    static Node Parse(std::string_view yaml, std::string_view file);

    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsScalar() const { return m_kind == Kind::Scalar; }
    bool IsList() const { return m_kind == Kind::List; }
    bool IsMap() const { return m_kind == Kind::Map; }

    /// The elements of a list. Nothing counts as an empty list.
    const std::vector<Node>& Items() const;
    /// The values of a map in written order, each with its `Key()`. Nothing counts as an empty map.
    const std::vector<Node>& Entries() const;
    const std::string& Key() const { return m_key; }
    /// The key as a scalar, to convert it.
    Node KeyNode() const;

    /// Null when the map has no such key.
    const Node* Find(std::string_view key) const;
    /// The key is required.
    const Node& operator[](std::string_view key) const;
    /// Fails on any other key.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    /// A scalar as a string, a boolean, a finite number or a named enumeration.
    template <typename T>
    T As() const;

    template <typename T>
    T Get(std::string_view key, T fallback) const {
        const Node* value = Find(key);
        return value ? value->As<T>() : fallback;
    }

    int Line() const { return m_line; }
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with "expected ..., found ...".
    [[noreturn]] void Expected(std::string_view what) const;

private:
    friend class NodeBuilder;

    bool AsBool() const;
    std::int32_t AsEnum(const EnumTable& table) const;

    Kind m_kind = Kind::Null;
    int m_line = 0;
    std::shared_ptr<const std::string> m_file;
    std::string m_key;
    std::string m_text;
    std::vector<Node> m_children;
};

template <typename T>
T Node::As() const {
    if constexpr (std::same_as<T, std::string>) {
        if (!IsScalar() && !IsNull()) {
            Expected("a text");
        }
        return m_text;
    } else if constexpr (std::same_as<T, bool>) {
        return AsBool();
    } else if constexpr (NamedEnum<T>) {
        return static_cast<T>(AsEnum(EnumTableOf(T{})));
    } else {
        const std::optional<T> number = ParseNumber<T>(m_text);
        if (!number || !std::isfinite(static_cast<double>(*number))) {
            Expected(std::integral<T> ? "a whole number in range" : "a number");
        }
        return *number;
    }
}

} // namespace Engine

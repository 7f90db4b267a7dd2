#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace Engine {

/// One value for `Format`: a number, a boolean, a text, a named enumeration, a vector, a colour, or anything with a
/// `ToString()`.
class FormatArgument {
public:
    FormatArgument(bool value) : m_value(std::string(value ? "True" : "False")) {}
    FormatArgument(char value) : m_value(std::string(1, value)) {}
    FormatArgument(std::integral auto value) : m_value(static_cast<std::int64_t>(value)) {}
    FormatArgument(float value) : m_value(value) {}
    FormatArgument(double value) : m_value(value) {}
    FormatArgument(const char* value) : m_value(std::string(value)) {}
    FormatArgument(std::string_view value) : m_value(std::string(value)) {}
    FormatArgument(std::string value) : m_value(std::move(value)) {}
    FormatArgument(NamedEnum auto value) : m_value(EnumName(value)) {}
    FormatArgument(const Vector2& value);
    FormatArgument(const Vector3& value);
    FormatArgument(const Quaternion& value);
    FormatArgument(const Color& value);
    template <typename T>
    requires requires(const T& value) { value.ToString(); }
    FormatArgument(const T& value) : m_value(std::string(value.ToString())) {}

    std::string Render(std::string_view style) const;

private:
    std::variant<std::string, std::int64_t, float, double> m_value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills the placeholders `{index[,width][:style]}` of a pattern; `{{` and `}}` are braces. A negative width pads on
/// the right. Numbers take the styles `D5`, `X2`, `F2`, `N0` and `P1`, and pictures such as `00`, `0.0#` and `0.0%`.
/// Patterns may come from content, so a placeholder that makes no sense stays as it is written.
template <typename... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

} // namespace Engine

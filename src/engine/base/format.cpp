/*
 * Expands patterns into text. FormatList walks the pattern and hands each placeholder to Filled,
 * which picks the argument, has Render turn it into text and pads the result. Numbers go on to
 * Styled, which applies a lettered style or else treats the style as a picture. Vectors,
 * quaternions and colours come back through Format while their argument is constructed, so by the
 * time of rendering they are plain text.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace Engine {
namespace {

// Limits the padding and the number after a style letter, so that a short pattern cannot ask for
// an enormous text.
constexpr int WIDEST_FIELD = 99;

// Expects digits without a sign. The zero test runs on the rounded digits, so -0.004 with two
// decimals gives "0.00" and not "-0.00".
std::string WithSign(bool isNegative, const std::string& digits) {
    const bool isZero = digits.find_first_of("123456789") == std::string::npos;
    return isNegative && !isZero ? "-" + digits : digits;
}

std::string Fixed(double number, int decimals) {
    return WithSign(number < 0, fmt::format("{:.{}f}", std::abs(number), decimals));
}

std::string Grouped(std::string number) {
    constexpr size_t GROUP = 3;
    const size_t first = number.starts_with('-') ? 1 : 0;
    // Works leftwards from the decimal point, so an inserted comma never shifts the places still
    // to come. The bound keeps a comma from landing right behind the sign: "-1234567.5" becomes
    // "-1,234,567.5", while "-123" stays as it is.
    for (size_t at = std::min(number.find('.'), number.size()); at > first + GROUP; at -= GROUP) {
        number.insert(at - GROUP, ",");
    }
    return number;
}

/// A picture shows the digits: `0` is always written and `#` only when it matters. Text around it is kept.
std::string Pictured(double number, std::string_view style) {
    const size_t first = style.find_first_of("0#");
    // Without a digit place the style is plain text, and the number does not appear.
    if (first == std::string_view::npos) {
        return std::string(style);
    }
    const size_t last = style.find_last_of("0#");
    const std::string_view picture = style.substr(first, last - first + 1);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // The limit keeps substr within range when the picture has no point; the fraction is then
    // empty.
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    const double scale = style.find('%') == std::string_view::npos ? 1.0 : 100.0;

    std::string digits = fmt::format("{:.{}f}", std::abs(number) * scale, fraction.size());
    // Each `#` in the fraction allows one trailing zero to go: with "0.0#", 1.5 is first "1.50"
    // and ends as "1.5", while 2 stops at "2.0".
    for (auto spare = std::ranges::count(fraction, '#'); spare > 0 && digits.ends_with('0'); --spare) {
        digits.pop_back();
    }
    if (digits.ends_with('.')) {
        digits.pop_back();
    }
    const size_t wanted = std::ranges::count(whole, '0');
    // Pads the whole part up to its count of `0`: "000" turns 7 into "007". Including `wanted` in
    // the minimum keeps the unsigned subtraction from wrapping when the number has more digits
    // than the picture.
    digits.insert(0, wanted - std::min({wanted, digits.find('.'), digits.size()}), '0');
    if (whole.find(',') != std::string_view::npos) {
        digits = Grouped(digits);
    }
    return fmt::format("{}{}{}", style.substr(0, first), WithSign(number < 0, digits), style.substr(last + 1));
}

template <typename Number>
std::string Styled(Number number, std::string_view style) {
    const auto real = static_cast<double>(number);
    // Must come before the style is taken apart, because substr(1) throws on an empty view. The
    // number is printed in its own type, so a float 0.1 reads "0.1" without the extra digits of
    // its double.
    if (style.empty() || !std::isfinite(real)) {
        return fmt::format("{}", number);
    }
    const std::optional<int> given = ParseNumber<int>(style.substr(1));
    const auto count = [&](int fallback) { return Clamp(given.value_or(fallback), 0, WIDEST_FIELD); };
    // A letter counts only when it stands alone or a number follows it, as in "F" or "F2".
    // Anything else gets 0 and is treated as a picture.
    const int letter = given || style.size() == 1 ? std::toupper(static_cast<unsigned char>(style[0])) : 0;
    switch (letter) {
        // The sign is added after the zero padding, so the width counts digits only: "D5" turns
        // -42 into "-00042".
        case 'D': return WithSign(number < 0, fmt::format("{:0{}.0f}", std::abs(real), std::max(count(1), 1)));
        case 'F': return Fixed(real, count(2));
        case 'N': return Grouped(Fixed(real, count(2)));
        case 'P': return Fixed(real * 100.0, count(2)) + "%";
        case 'X':
            if constexpr (std::integral<Number>) {
                // The unsigned cast shows a negative number in two's complement: -1 gives
                // "FFFFFFFF".
                return fmt::format("{:0{}X}", static_cast<std::uint32_t>(number), std::max(count(1), 1));
            }
            [[fallthrough]];
        default: return Pictured(real, style);
    }
}

std::optional<std::string> Filled(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    // The style is cut off before the comma is looked for, so the comma in "{0:#,##0}" is not
    // mistaken for a width.
    const std::string_view head = placeholder.substr(0, colon);
    const size_t comma = head.find(',');
    const std::optional<size_t> index = ParseNumber<size_t>(Trim(head.substr(0, comma)));
    const std::optional<int> width = comma == head.npos ? 0 : ParseNumber<int>(Trim(head.substr(comma + 1)));
    if (!index || *index >= arguments.size() || !width || *width < -WIDEST_FIELD || *width > WIDEST_FIELD) {
        return std::nullopt;
    }
    std::string text = arguments.begin()[*index].Render(colon == head.npos ? "" : placeholder.substr(colon + 1));
    // Taking the larger size first keeps the subtraction from wrapping; a text longer than its
    // width is never cut.
    const size_t padding = std::max<size_t>(std::abs(*width), text.size()) - text.size();
    return text.insert(*width < 0 ? text.size() : 0, padding, ' ');
}

} // namespace

FormatArgument::FormatArgument(const Vector2& value) : m_value(Format("({0:F1}, {1:F1})", value.x, value.y)) {}

FormatArgument::FormatArgument(const Vector3& value)
    : m_value(Format("({0:F1}, {1:F1}, {2:F1})", value.x, value.y, value.z)) {}

FormatArgument::FormatArgument(const Quaternion& value)
    : m_value(Format("({0:F1}, {1:F1}, {2:F1}, {3:F1})", value.x, value.y, value.z, value.w)) {}

FormatArgument::FormatArgument(const Color& value)
    : m_value(Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", value.r, value.g, value.b, value.a)) {}

// Text ignores its style. That includes booleans and enumerations, which were turned into strings
// on construction.
std::string FormatArgument::Render(std::string_view style) const {
    return std::visit(
        [style]<typename T>(const T& value) {
            if constexpr (std::same_as<T, std::string>) {
                return value;
            } else {
                return Styled(value, style);
            }
        },
        m_value);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        const size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        // Doubled braces are tested ahead of placeholders, so "{{0}}" gives "{0}" rather than the
        // first argument.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            result += pattern.front();
            pattern.remove_prefix(2);
        } else if (close != std::string_view::npos) {
            // A rejected placeholder is copied with its braces: "{9}" with one argument stays
            // "{9}".
            result += Filled(pattern.substr(1, close - 1), arguments).value_or(std::string(pattern, 0, close + 1));
            pattern.remove_prefix(close + 1);
        } else {
            result += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return result;
}

} // namespace Engine

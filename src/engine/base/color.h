/*
 * A colour is a plain value of four floats, and its arithmetic treats alpha like the other
 * channels. Operators do not clamp, so results may leave the range from 0 to 1; ToHex clamps them
 * when it writes bytes.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A colour as it is shown, with straight alpha; channels run from 0 to 1. The default is transparent black.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    // Leaving out alpha gives an opaque colour, unlike the default constructor.
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    // A full turn of `hue` is 1, so 1/3 is green.
    static Color FromHsv(float hue, float saturation, float value);
    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);

    // Replaces the alpha rather than scaling it.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// "RRGGBBAA".
    std::string ToHex() const;

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Fades as well as darkens: RED * 0.5f has red 0.5 and alpha 0.5.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares the floats exactly, so a computed colour may differ from a constant it looks like.
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color BLACK{0.0f, 0.0f, 0.0f};
inline constexpr Color GRAY{0.5f, 0.5f, 0.5f};
inline constexpr Color WHITE{1.0f, 1.0f, 1.0f};
inline constexpr Color RED{1.0f, 0.0f, 0.0f};
inline constexpr Color GREEN{0.0f, 1.0f, 0.0f};
inline constexpr Color BLUE{0.0f, 0.0f, 1.0f};
inline constexpr Color YELLOW{1.0f, 1.0f, 0.0f};
inline constexpr Color CYAN{0.0f, 1.0f, 1.0f};
inline constexpr Color MAGENTA{1.0f, 0.0f, 1.0f};
} // namespace Colors

} // namespace Engine

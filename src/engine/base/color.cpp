/*
 * Builds colours from hue, saturation and value, and converts them to and from hexadecimal text,
 * red in the highest byte.
 */
#include "engine/base/color.h"

#include <charconv>
#include <cstdint>

#include <fmt/core.h>

#include "engine/base/math.h"

namespace Engine {

Color Color::FromHsv(float hue, float saturation, float value) {
    constexpr float SECTORS = 6.0f;
    const auto channel = [&](float offset) {
        // Each channel is the same curve, shifted. For hue 0 red gets sector 5, where min(5, -1)
        // clamps to 0 and leaves the full value; green gets 3 and blue 1, which both clamp to 1
        // and lose the saturated part.
        const float sector = Repeat(offset + hue * SECTORS, SECTORS);
        return value - value * saturation * Clamp01(std::min(sector, 4.0f - sector));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f)};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    std::string digits(text.substr(1));
    if (digits.size() == 3) {
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    if (digits.size() == 6) {
        digits += "FF";
    }
    std::uint32_t packed = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must reach the end, which rejects a stray character anywhere. Eight digits just fill
    // the 32 bits, so overflow cannot occur.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, packed, 16).ptr != end) {
        return std::nullopt;
    }
    const auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xFF) / 255.0f; };
    return Color(channel(24), channel(16), channel(8), channel(0));
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.0f); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace Engine

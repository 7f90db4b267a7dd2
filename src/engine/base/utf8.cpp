/*
 * Converts between UTF-8 bytes and code points, one character at a time. Both directions index the
 * same two tables by the number of continuation bytes, 0 to 3. Decoding takes at least one byte
 * even from broken input, so a caller that advances by the length gets through the whole text.
 */
#include "engine/base/utf8.h"

#include <array>
#include <cstdint>

namespace Engine {
namespace {

constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

/// The smallest code point that needs this many continuation bytes, and the marker bits of its first byte.
constexpr std::array<char32_t, 4> SMALLEST_CODE_POINT = {0, 0x80, 0x800, 0x10000};
constexpr std::array<uint8_t, 4> LEAD_MARKER = {0x00, 0xC0, 0xE0, 0xF0};

bool IsContinuation(char byte) {
    return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

bool IsSurrogate(char32_t codePoint) {
    return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

} // namespace

Utf8Character DecodeUtf8(std::string_view text) {
    const auto lead = static_cast<uint8_t>(text.front());
    if (lead < 0x80) {
        return {.codePoint = lead, .length = 1, .valid = true};
    }
    if (lead < 0xC0 || lead >= 0xF8) {
        return {.codePoint = 0, .length = 1, .valid = false};
    }
    const size_t continuations = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // XOR strips the marker: 0xE2 leaves 2, and the bytes 0x82 0xAC then extend it to 0x20AC.
    char32_t codePoint = lead ^ LEAD_MARKER[continuations];
    for (size_t i = 1; i <= continuations; ++i) {
        // The byte that breaks the sequence is not counted, so it can start the next character.
        if (i == text.size() || !IsContinuation(text[i])) {
            return {.codePoint = 0, .length = i, .valid = false};
        }
        codePoint = codePoint << 6 | (static_cast<uint8_t>(text[i]) & 0x3F);
    }
    // The bytes 0xC0 0x80 decode to 0, which is below 0x80 and so overlong.
    const bool valid =
        codePoint >= SMALLEST_CODE_POINT[continuations] && codePoint <= LAST_CODE_POINT && !IsSurrogate(codePoint);
    return {.codePoint = valid ? codePoint : 0, .length = 1 + continuations, .valid = valid};
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    size_t continuations = SMALLEST_CODE_POINT.size() - 1;
    // Ends at entry 0 at the latest, since no code point is below 0.
    while (codePoint < SMALLEST_CODE_POINT[continuations]) {
        --continuations;
    }
    // The lead byte takes the topmost bits: 0x20AC >> 12 is 2, giving 0xE2.
    text += static_cast<char>(LEAD_MARKER[continuations] | codePoint >> 6 * continuations);
    while (continuations-- > 0) {
        text += static_cast<char>(0x80 | (codePoint >> 6 * continuations & 0x3F));
    }
}

} // namespace Engine

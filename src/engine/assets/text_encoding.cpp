#include "engine/assets/text_encoding.h"

#include <algorithm>

#include "engine/base/utf8.h"

namespace Engine {
namespace {

constexpr unsigned char ASCII_END = 0x80;

std::string_view Utf16Kind(std::string_view text) {
    if (text.starts_with("\xFF\xFE")) {
        return "UTF-16 (little-endian)";
    }
    if (text.starts_with("\xFE\xFF")) {
        return "UTF-16 (big-endian)";
    }
    // Without a mark, Latin letters still show as a NUL beside each byte.
    const std::string_view start = text.substr(0, 64);
    size_t evenNuls = 0;
    size_t oddNuls = 0;
    for (size_t i = 0; i < start.size(); ++i) {
        if (start[i] == '\0') {
            ++(i % 2 == 0 ? evenNuls : oddNuls);
        }
    }
    const size_t pairs = start.size() / 2;
    if (pairs > 0 && oddNuls * 2 >= pairs && evenNuls == 0) {
        return "UTF-16 (little-endian)";
    }
    if (pairs > 0 && evenNuls * 2 >= pairs && oddNuls == 0) {
        return "UTF-16 (big-endian)";
    }
    return {};
}

/// The bytes that Windows-1252 leaves without a character.
bool IsUnusedIn1252(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

bool IsShiftJisLead(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsShiftJisTrail(unsigned char byte) {
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

/// Japanese text in Shift_JIS is pairs of bytes, most with a lead byte below 0xA0; a code page of one byte a letter
/// has its letters from 0xC0 up, and those seldom pair up the same way all through a file.
std::string_view LegacyKind(std::string_view text) {
    bool pairsUp = true;
    bool hasLowLead = false;
    bool fits1252 = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == 0) {
            return "not UTF-8";
        }
        if (byte < ASCII_END) {
            continue;
        }
        fits1252 = fits1252 && !IsUnusedIn1252(byte);
        if (byte >= 0xA1 && byte <= 0xDF) {
            continue; // a half-width katakana in Shift_JIS, a letter in a code page
        }
        if (pairsUp && IsShiftJisLead(byte) && i + 1 < text.size() &&
            IsShiftJisTrail(static_cast<unsigned char>(text[i + 1]))) {
            hasLowLead = hasLowLead || byte <= 0x9F;
            ++i;
        } else {
            pairsUp = false;
        }
    }
    if (pairsUp && hasLowLead) {
        return "Shift_JIS";
    }
    return fits1252 ? "Windows-1252" : "not UTF-8";
}

} // namespace

std::optional<EncodingFault> FindEncodingFault(std::string_view text) {
    if (const std::string_view utf16 = Utf16Kind(text); !utf16.empty()) {
        return EncodingFault{0, 1, std::string(utf16)};
    }
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    bool hasUtf8Letters = false;
    for (size_t offset = text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0; offset < text.size();) {
        const Utf8Character character = DecodeUtf8(text.substr(offset));
        if (!character.valid || character.codePoint == 0) {
            const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
            // UTF-8 up to here is a broken file rather than another encoding.
            const std::string_view found = hasUtf8Letters ? "not UTF-8" : LegacyKind(text);
            return EncodingFault{offset, static_cast<int>(line), std::string(found)};
        }
        hasUtf8Letters = hasUtf8Letters || character.length > 1;
        offset += character.length;
    }
    return std::nullopt;
}

} // namespace Engine

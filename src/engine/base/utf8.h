#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// The character at the start of a UTF-8 text.
struct Utf8Character {
    char32_t codePoint = 0;
    /// The bytes it takes. A broken sequence takes its first byte and as many of the continuation bytes that its first
    /// byte announces as follow it.
    size_t length = 0;
    /// False for a broken sequence: a stray continuation byte, one cut short, an overlong form, a surrogate or a code
    /// point past U+10FFFF. A NUL byte is the valid character 0.
    bool valid = false;
};

/// `text` is not empty.
Utf8Character DecodeUtf8(std::string_view text);

void AppendUtf8(std::string& text, char32_t codePoint);

} // namespace Engine

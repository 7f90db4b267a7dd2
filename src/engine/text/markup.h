#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace Engine {

constexpr char32_t REPLACEMENT_MARK = U'\uFFFD';
/// The code point that stands for an inline sprite.
constexpr char32_t SPRITE_MARK = U'\uFFFC';

/// One code point of a text, with what the tags around it ask for.
struct MarkedCharacter {
    char32_t codePoint = 0;
    bool bold = false;
    std::optional<Color> color;
    std::optional<size_t> sprite;
};

/// Splits UTF-8 text into characters and applies its tags: `<b>`, `<color=#RRGGBB>` (also `#RGB`, `#RRGGBBAA` or a
/// common name), their closing forms, and `<sprite=N>`, which counts as one character. It never fails: whatever is not
/// such a tag stays text, and each broken UTF-8 sequence becomes a replacement mark.
std::vector<MarkedCharacter> ParseMarkup(std::string_view text);

} // namespace Engine

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/text/fonts.h"
#include "engine/text/markup.h"

namespace Engine {

ENGINE_ENUM(TextAlign, Left, Center, Right);
ENGINE_ENUM(TextVerticalAlign, Top, Middle, Bottom);

/// How a text is set in its box.
struct TextStyle {
    /// The height of an em, in the box's units.
    float fontSize = 36;
    /// When above zero, a text that would overflow its box shrinks, at most to this size.
    float minFontSize = 0;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// Breaks lines at the box's width. A box without a width never does.
    bool wrap = true;
    /// Evens out the lengths of wrapped lines, so that the last is not left with a word or two.
    bool balanceLines = false;
    /// Multiplies the distance between lines.
    float lineSpacing = 1;
    /// Added between characters, in ems.
    float letterSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedCharacter : MarkedCharacter {
    /// As wide as the character advances and one em high.
    Rect cell;
    size_t line = 0;

    /// False for spaces and line ends.
    bool HasInk() const;
};

struct PlacedGlyph {
    const Font* font = nullptr;
    uint32_t glyph = 0;
    size_t character = 0;
    /// On the baseline.
    Vector2 origin{0};
};

/// Where everything of a text stands, in the space of its box with y up. Characters are code points without the tags.
struct TextLayout {
    std::vector<PlacedCharacter> characters;
    /// In the order of their characters. Sprites and characters without ink have none.
    std::vector<PlacedGlyph> glyphs;
    size_t lineCount = 0;
    /// After shrinking.
    float fontSize = 0;
    /// The widest line's width and the height of all lines. It may exceed the box: nothing is cut off.
    Vector2 size{0};
};

/// Shapes, breaks and aligns a text with markup. Draws nothing and needs no graphics device.
TextLayout LayOutText(std::string_view markup, const TextStyle& style, const Rect& box, TextLanguage language,
                      Fonts& fonts);

} // namespace Engine

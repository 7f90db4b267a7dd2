/*
 * Turns markup into placed characters and glyphs. The text is first shaped as one line at a size
 * of one em, so trying another font size needs new line breaks but no new shaping. The typesetter
 * then picks the size, breaks the lines, gives each character a cell and moves the glyphs to their
 * cells. Characters keep their index from ParseMarkup throughout, and glyphs refer to them by it.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/line_breaker.h"

namespace Engine {
namespace {

constexpr float LINE_HEIGHT_EMS = 1.3f;
/// How far a character's cell reaches below the baseline.
constexpr float DESCENT_EMS = 0.12f;
constexpr float SPRITE_ADVANCE_EMS = 1.1f;
constexpr int SHRINK_STEPS = 8;

/// A text as one endless line at a size of one em.
struct ShapedText {
    std::vector<char32_t> codePoints;
    std::vector<float> advances;
    /// Their origins count from the start of their character.
    std::vector<PlacedGlyph> glyphs;
};

// Adds the glyphs and advances of the characters from begin up to end. The font counts characters
// from the start of the run, so begin is added to get the index in the whole text.
void ShapeRun(ShapedText& text, size_t begin, size_t end, const Font& font) {
    for (const ShapedGlyph& shaped : font.Shape(std::span(text.codePoints).subspan(begin, end - begin))) {
        const size_t character = begin + shaped.character;
        const char32_t codePoint = text.codePoints[character];
        float& advance = text.advances[character];
        if (codePoint == SPRITE_MARK) {
            advance = SPRITE_ADVANCE_EMS;
        } else if (codePoint >= U' ') {
            // Blanks take up room but get no glyph. Control characters, such as a line feed, get
            // neither.
            if (!IsBlank(codePoint)) {
                // The advance so far is the offset here, so a second glyph of the same character
                // stands behind the first.
                text.glyphs.push_back({&font, shaped.glyph, character, shaped.offset + Vector2(advance, 0)});
            }
            advance += shaped.advance;
        }
    }
}

ShapedText Shape(const std::vector<MarkedCharacter>& characters, const TextStyle& style, TextLanguage language,
                 Fonts& fonts) {
    ShapedText text;
    text.advances.resize(characters.size());
    for (const MarkedCharacter& character : characters) {
        text.codePoints.push_back(character.codePoint);
    }
    // Splits the text into runs of equal boldness, because one call to Shape works with one font.
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        while (end < characters.size() && characters[end].bold == characters[begin].bold) {
            ++end;
        }
        ShapeRun(text, begin, end, fonts.Get(language, style.bold || characters[begin].bold));
    }
    // Characters without an advance of their own, such as line feeds, get no spacing either.
    for (float& advance : text.advances) {
        advance += advance > 0 ? style.letterSpacing : 0;
    }
    return text;
}

/// Finds the size and the lines with which one text suits its box, and puts the characters there.
class Typesetter {
public:
    // The breaker reads m_text and not the parameter, which has been moved from by then. Members
    // are initialised in the order of their declaration, so m_text has to stay declared before
    // m_breaker.
    Typesetter(ShapedText text, const TextStyle& style, const Rect& box, TextLanguage language)
        : m_text(std::move(text)),
          m_breaker(m_text.codePoints, m_text.advances, language),
          m_style(style),
          m_box(box) {}

    TextLayout Set(const std::vector<MarkedCharacter>& characters) const {
        TextLayout layout;
        layout.fontSize = FittingSize();
        const float width = WrapWidthEms(layout.fontSize);
        const auto lines = m_style.balanceLines ? m_breaker.BreakEvenly(width) : m_breaker.Break(width);
        layout.lineCount = lines.size();
        layout.size = ExtentEms(lines) * layout.fontSize;
        PlaceCharacters(layout, characters, lines);
        PlaceGlyphs(layout);
        return layout;
    }

private:
    float WrapWidthEms(float fontSize) const {
        // The breaker works in ems: a box 300 wide at font size 30 has room for 10. Infinity means
        // that no line is too long.
        return m_style.wrap && m_box.Size().x > 0 ? m_box.Size().x / fontSize : std::numeric_limits<float>::infinity();
    }

    float PitchEms() const { return LINE_HEIGHT_EMS * m_style.lineSpacing; }

    // Needs at least one line, as there is no maximum of nothing. The first line counts with its
    // full height and the others with the pitch: three lines at a spacing of 2 are 1.3 + 2 * 2.6 =
    // 6.5 ems high.
    Vector2 ExtentEms(const std::vector<TextLine>& lines) const {
        return {std::ranges::max(lines, {}, &TextLine::width).width,
                LINE_HEIGHT_EMS + PitchEms() * static_cast<float>(lines.size() - 1)};
    }

    bool Fits(float fontSize) const {
        // A box without a width or height sets no limit in that direction.
        const auto within = [](float length, float room) { return room <= 0 || length <= room; };
        const Vector2 size = ExtentEms(m_breaker.Break(WrapWidthEms(fontSize))) * fontSize;
        // The widest word counts by itself, so a word that is too long for the box makes the text
        // shrink whatever the broken lines measure.
        return within(std::max(size.x, m_breaker.WidestWord() * fontSize), m_box.Size().x) &&
               within(size.y, m_box.Size().y);
    }

    float FittingSize() const {
        float small = m_style.minFontSize;
        float large = m_style.fontSize;
        if (small <= 0 || small >= large || Fits(large)) {
            return large;
        }
        // Halves the range at each step: between 20 and 36 it tries 28, then 32 or 24, and ends
        // within 16 / 256 = 0.0625 of the limit. `small` moves only to sizes that fit, so the
        // result fits unless it is the minimum itself.
        for (int step = 0; step < SHRINK_STEPS; ++step) {
            const float middle = (small + large) / 2;
            (Fits(middle) ? small : large) = middle;
        }
        return small;
    }

    float LineStart(float width) const {
        const float share = m_style.align == TextAlign::Left ? 0 : m_style.align == TextAlign::Right ? 1 : 0.5f;
        // Shares out the free room. It is negative for a line wider than the box, so a centred
        // line then sticks out equally on both sides. In a box of no width the line is aligned on
        // the box's position.
        return m_box.min.x + (m_box.Size().x - width) * share;
    }

    float BlockBottom(float height) const {
        const TextVerticalAlign align = m_style.verticalAlign;
        const float share = align == TextVerticalAlign::Bottom ? 0 : align == TextVerticalAlign::Top ? 1 : 0.5f;
        return m_box.min.y + (m_box.Size().y - height) * share;
    }

    void PlaceCharacters(TextLayout& layout, const std::vector<MarkedCharacter>& characters,
                         const std::vector<TextLine>& lines) const {
        const float em = layout.fontSize;
        layout.characters.reserve(characters.size());
        // The bottom of the first line's cells. A cell of one em sits in the middle of a line of
        // 1.3, so its bottom is 1.15 ems below the top of the block: 11.5 units at a font size of
        // 10.
        float y = BlockBottom(layout.size.y) + layout.size.y - (LINE_HEIGHT_EMS + 1) / 2 * em;
        for (size_t line = 0; line < lines.size(); ++line, y -= PitchEms() * em) {
            // The advances include the spacing behind a character. Taking it off once keeps the
            // gap after the last one from shifting the line.
            float x = LineStart((lines[line].width - m_style.letterSpacing) * em);
            // Adds the characters in text order. The lines must cover them without a gap, because
            // PlaceGlyphs looks cells up by character index.
            for (size_t i = lines[line].begin; i < lines[line].end; ++i) {
                const float advance = m_text.advances[i] * em;
                layout.characters.push_back({characters[i], Rect{{x, y}, {x + advance, y + em}}, line});
                x += advance;
            }
        }
    }

    void PlaceGlyphs(TextLayout& layout) const {
        layout.glyphs = m_text.glyphs;
        for (PlacedGlyph& glyph : layout.glyphs) {
            const Rect& cell = layout.characters[glyph.character].cell;
            // Turns an origin in ems from the character's start into one in the box's space, with
            // the baseline 0.12 em above the bottom of the cell.
            glyph.origin = cell.min + (glyph.origin + Vector2(0, DESCENT_EMS)) * layout.fontSize;
        }
    }

    ShapedText m_text;
    LineBreaker m_breaker;
    const TextStyle& m_style;
    Rect m_box;
};

} // namespace

bool PlacedCharacter::HasInk() const {
    return !IsBlank(codePoint);
}

TextLayout LayOutText(std::string_view markup, const TextStyle& style, const Rect& box, TextLanguage language,
                      Fonts& fonts) {
    const std::vector<MarkedCharacter> characters = ParseMarkup(markup);
    // ExtentEms needs a line to measure, so an empty text ends here with no lines and a size of
    // zero.
    if (characters.empty()) {
        return {};
    }
    return Typesetter(Shape(characters, style, language, fonts), style, box, language).Set(characters);
}

} // namespace Engine

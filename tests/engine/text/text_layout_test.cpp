/*
 * Lays text out in a box at the origin and checks where lines break, where characters land and
 * which glyphs they get. Set runs LayOutText with the fixture's style, which a test may change
 * beforehand; LinesOf turns the result back into one string per line, blanks and line feeds
 * included. At font size 10 a full-width character is 10 wide, so a width of 40 holds four.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/base/utf8.h"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

class TextLayoutTest : public testing::Test {
protected:
    TextLayout Set(std::string_view text, float width, TextLanguage language = TextLanguage::Japanese) {
        return LayOutText(text, m_style, Rect{{0, 0}, {width, BOX_HEIGHT}}, language, m_fonts);
    }

    static Lines LinesOf(const TextLayout& layout) {
        Lines lines(layout.lineCount);
        for (const PlacedCharacter& character : layout.characters) {
            AppendUtf8(lines.at(character.line), character.codePoint);
        }
        return lines;
    }

    static constexpr float BOX_HEIGHT = 30;
    TextStyle m_style{.fontSize = 10};
    Fonts m_fonts;
};

TEST_F(TextLayoutTest, BreaksLinesByTheRulesOfTheScript) {
    struct Case {
        TextLanguage language;
        const char* text;
        Lines lines;
    };
    // ょ and 。 may not begin a line and 「 may not end one, so a neighbour moves along: あいうえ would
    // fit, yet え goes down with the full stop. A final line feed opens no further line, and a word
    // wider than the box is split.
    const Case cases[] = {
        {TextLanguage::English, "one two three", {"one two ", "three"}},
        {TextLanguage::English, "a\n\nb\n", {"a\n", "\n", "b\n"}},
        {TextLanguage::English, "a mmmmmmm b", {"a ", "mmmm", "mmm b"}},
        {TextLanguage::Japanese, "あいうえお", {"あいうえ", "お"}},
        {TextLanguage::Japanese, "あいうえ。お", {"あいう", "え。お"}},
        {TextLanguage::Japanese, "あいうちょっと", {"あいう", "ちょっと"}},
        {TextLanguage::Japanese, "あいう「え」", {"あいう", "「え」"}},
        {TextLanguage::SimplifiedChinese, "他说了“好”", {"他说了", "“好”"}},
        {TextLanguage::TraditionalChinese, "天終於亮，了", {"天終於", "亮，了"}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(LinesOf(Set(test.text, 40, test.language)), test.lines);
    }
    // A line takes at least one character however narrow the box is, and the trailing blank gets
    // no line of its own.
    EXPECT_EQ(LinesOf(Set("あい ", 1)), (Lines{"あ", "い "}));
}

TEST_F(TextLayoutTest, BalancingEvensTheLinesWithoutAddingOne) {
    m_style.balanceLines = true;
    // Filling greedily would give 7 and 1. A break after 、 wins over an even 4 and 4, unless the
    // rest would not fit: at width 50, the 6 characters left over would need 60.
    EXPECT_EQ(LinesOf(Set("あいうえおかきく", 70)), (Lines{"あいうえ", "おかきく"}));
    EXPECT_EQ(Set("あいうえおかきく", 80).lineCount, 1u);
    EXPECT_EQ(LinesOf(Set("あい、うえおかき", 70)), (Lines{"あい、", "うえおかき"}));
    EXPECT_EQ(LinesOf(Set("あ、いうえおかき", 50)), (Lines{"あ、いう", "えおかき"}));
}

TEST_F(TextLayoutTest, AlignsEachLineWithoutItsTrailingBlanks) {
    // あい is 20 wide without its blanks, which leaves 80 of the 100 free: none, half or all of that
    // goes to the left.
    for (const auto& [align, left] :
         {std::pair(TextAlign::Left, 0.0f), {TextAlign::Center, 40}, {TextAlign::Right, 80}}) {
        m_style.align = align;
        EXPECT_NEAR(Set("あい  \nう", 100).characters[0].cell.min.x, left, 0.01f);
    }
    EXPECT_NEAR(Set("あ", 100).characters[0].cell.Center().y, BOX_HEIGHT / 2, 0.01f);
    m_style.verticalAlign = TextVerticalAlign::Top;
    const TextLayout top = Set("あ\nい", 100);
    EXPECT_NEAR(top.characters[0].cell.max.y, BOX_HEIGHT, 2);
    // Character 1 is the line feed, so 2 is い on the second line; y grows upward.
    EXPECT_LT(top.characters[2].cell.max.y, top.characters[0].cell.min.y);
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsItMustAndMay) {
    m_style.fontSize = 20;
    m_style.minFontSize = 5;
    EXPECT_EQ(Set("あい", 40).fontSize, 20);
    // At 10, two lines of four fit into 40 by 30. Any larger, only three fit in a line, and three
    // such lines are too tall.
    EXPECT_NEAR(Set("あいうえおかきく", 40).fontSize, 10, 0.1f);
    EXPECT_EQ(Set("Configuration", 60, TextLanguage::English).lineCount, 1u);
    EXPECT_EQ(Set(std::string(500, 'm'), 40).fontSize, 5);
}

TEST_F(TextLayoutTest, EachLanguageHasItsOwnGlyphForms) {
    const auto glyph = [&](TextLanguage language) { return Set("骨", 40, language).glyphs.at(0).glyph; };
    EXPECT_NE(glyph(TextLanguage::Japanese), glyph(TextLanguage::SimplifiedChinese));
    EXPECT_NE(glyph(TextLanguage::Japanese), glyph(TextLanguage::TraditionalChinese));
    EXPECT_NE(glyph(TextLanguage::SimplifiedChinese), glyph(TextLanguage::TraditionalChinese));
}

TEST_F(TextLayoutTest, EveryLetterKeepsAGlyphOfItsOwn) {
    const TextLayout layout = Set("fi <b>x</b><sprite=0>\xFF", 100, TextLanguage::English);
    ASSERT_EQ(layout.characters.size(), 6u);
    std::vector<size_t> drawn;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        drawn.push_back(glyph.character);
        EXPECT_FALSE(glyph.font->Outline(glyph.glyph, 64).empty());
    }
    // The blank and the sprite have no glyph, and f and i are not joined into a ligature.
    ASSERT_EQ(drawn, (std::vector<size_t>{0, 1, 3, 5}));
    EXPECT_NE(layout.glyphs[2].font, layout.glyphs[0].font);
    EXPECT_GE(layout.characters[4].cell.Size().x, m_style.fontSize);
}

} // namespace
} // namespace Engine

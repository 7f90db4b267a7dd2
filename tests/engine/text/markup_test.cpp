/*
 * Parses short strings with ParseMarkup and checks the characters that come out: code point,
 * boldness, colour and sprite number. Plain joins the code points again, so a string without a
 * valid tag must come back unchanged.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

#include "engine/base/utf8.h"

namespace Engine {
namespace {

std::string Plain(std::string_view markup) {
    std::string text;
    for (const MarkedCharacter& character : ParseMarkup(markup)) {
        AppendUtf8(text, character.codePoint);
    }
    return text;
}

TEST(Markup, TagsNestAndCountAsNothing) {
    const auto text = ParseMarkup("a<b>あ<color=#FF0000>𠮷<color=yellow>d</color></b>e</color>f<sprite=12>");
    ASSERT_EQ(text.size(), 7u);
    EXPECT_EQ(text[2].codePoint, U'𠮷');
    // Closing yellow brings back red for the e, although the bold tag closes in between, inside
    // the red one.
    const std::optional<Color> colors[] = {{}, {}, Colors::RED, Colors::YELLOW, Colors::RED, {}, {}};
    for (size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(text[i].bold, i >= 1 && i <= 3) << i;
        EXPECT_EQ(text[i].color, colors[i]) << i;
    }
    EXPECT_EQ(text[6].sprite, 12u);
}

TEST(Markup, WhatIsNoTagStaysText) {
    for (const char* text : {"1 < 2 > 0", "<b", "<>", "<blink>", "<color=#12>", "<color=>", "<sprite=-1>",
                             "<sprite=99999999999999999999999>", "é日𠮷"}) {
        EXPECT_EQ(Plain(text), text);
    }
    EXPECT_EQ(Plain("</b></color><<b>x"), "<x");
    // A stray closing tag must not cancel the next opening one.
    EXPECT_TRUE(ParseMarkup("</b><b>x").front().bold);
}

TEST(Markup, BrokenUtf8BecomesOneMarkAndKeepsWhatFollows) {
    // In turn: a lone continuation byte, an impossible byte, a cut-off sequence, an overlong form,
    // a surrogate and a value above U+10FFFF.
    for (const char* broken : {"\x80", "\xFF", "\xE3\x81", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(Plain(std::string(broken) + "z"), "\uFFFDz");
        EXPECT_EQ(Plain(broken), "\uFFFD");
    }
}

} // namespace
} // namespace Engine

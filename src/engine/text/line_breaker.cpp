/*
 * Divides a text once into unbreakable words, and again into longer clauses, then fills lines from
 * either list for any width. The library's break marks, one for each character, drive both
 * divisions. BreakEvenly calls Fill repeatedly with narrower widths to even out the lines without
 * adding one.
 */
#include "engine/text/line_breaker.h"

#include <algorithm>
#include <mutex>
#include <string>

#include <linebreak.h>

#include "engine/text/markup.h"

namespace Engine {
namespace {

/// Keeps a line that fits exactly from being broken by rounding.
constexpr float SLACK_EMS = 1e-3f;
constexpr float EVENNESS_EMS = 0.25f;

/// The library would let a line start with these.
constexpr std::u32string_view CLINGING_KANA = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";

/// A character that the library's rules treat as we want `codePoint` treated.
utf32_t StandInFor(char32_t codePoint) {
    if (codePoint == SPRITE_MARK) {
        // An ideograph lets a line break on either side of the sprite.
        return U'字';
    }
    return CLINGING_KANA.find(codePoint) != std::u32string_view::npos ? U'々' : codePoint;
}

/// One LINEBREAK_ value for the place after each character.
std::string FindBreaks(std::span<const char32_t> text, TextLanguage language) {
    static std::once_flag tablesIndexed;
    std::call_once(tablesIndexed, init_linebreak);

    std::vector<utf32_t> codePoints(text.size());
    std::ranges::transform(text, codePoints.begin(), StandInFor);
    std::string breaks(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(codePoints.data(), codePoints.size(), LanguageTag(language), breaks.data());
    return breaks;
}

/// Of the places where a line may break, only those after a blank or a punctuation mark.
std::string KeepClauseBreaks(std::span<const char32_t> text, std::string breaks) {
    constexpr std::u32string_view CLAUSE_ENDS = U"、。，；：！？…—」』）”";
    for (size_t i = 0; i < text.size(); ++i) {
        // Forced breaks are left alone; only optional ones are withdrawn.
        if (breaks[i] == LINEBREAK_ALLOWBREAK && !IsBlank(text[i]) && CLAUSE_ENDS.find(text[i]) == CLAUSE_ENDS.npos) {
            breaks[i] = LINEBREAK_NOBREAK;
        }
    }
    return breaks;
}

} // namespace

bool IsBlank(char32_t codePoint) {
    // The first test takes in all control characters, line ends among them.
    return codePoint <= U' ' || codePoint == U'\u00A0' || codePoint == U'\u200B' || codePoint == U'\u3000';
}

LineBreaker::LineBreaker(std::span<const char32_t> text, std::span<const float> advances, TextLanguage language)
    : m_advances(advances.begin(), advances.end()) {
    const std::string breaks = FindBreaks(text, language);
    m_words = Split(text, breaks);
    m_clauses = Split(text, KeepClauseBreaks(text, breaks));
}

float LineBreaker::Widest(std::span<const Word> words) {
    return words.empty() ? 0 : std::ranges::max(words, {}, &Word::width).width;
}

// With advances of 0.5, 0.5 and a blank of 0.25, a word has a width of 1 and an advance of 1.25.
// The last word always ends its line, so a closing line end adds no empty line.
std::vector<LineBreaker::Word> LineBreaker::Split(std::span<const char32_t> text, std::string_view breaks) const {
    std::vector<Word> words;
    Word word;
    for (size_t i = 0; i < text.size(); ++i) {
        word.end = i + 1;
        word.advance += m_advances[i];
        if (!IsBlank(text[i])) {
            word.width = word.advance;
        }
        word.endsLine = breaks[i] == LINEBREAK_MUSTBREAK || word.end == text.size();
        if (word.endsLine || breaks[i] == LINEBREAK_ALLOWBREAK) {
            words.push_back(word);
            word = Word{{word.end, word.end}};
        }
    }
    return words;
}

std::vector<TextLine> LineBreaker::Fill(std::span<const Word> words, float width) const {
    width += SLACK_EMS;
    std::vector<TextLine> lines;
    TextLine line;
    float pen = 0;
    for (Word word : words) {
        // Compares the width without trailing blanks, so a blank may hang over the edge. The
        // second test keeps an empty line from being put out.
        if (pen + word.width > width && line.end > line.begin) {
            lines.push_back(line);
            pen = 0;
        }
        if (pen == 0) {
            word = Cut(word, width, lines);
            // Lines join without gaps, so this one begins where the last ended, whether that was a
            // full line or a piece just cut off.
            line.begin = lines.empty() ? 0 : lines.back().end;
        }
        line.end = word.end;
        line.width = pen + word.width;
        pen += word.advance;
        if (word.endsLine) {
            lines.push_back(line);
            line = {word.end, word.end};
            pen = 0;
        }
    }
    return lines;
}

std::vector<TextLine> LineBreaker::BreakEvenly(float width) const {
    std::vector<TextLine> best = Break(width);
    if (best.size() < 2) {
        return best;
    }
    // Clauses are used only if none would have to be cut and they need no more lines than words
    // do.
    const bool clausesFit = Widest(m_clauses) <= width && Fill(m_clauses, width).size() == best.size();
    const std::vector<Word>& pieces = clausesFit ? m_clauses : m_words;
    best = Fill(pieces, width);
    float narrow = Widest(pieces);
    float wide = std::ranges::max(best, {}, &TextLine::width).width;
    // Halves the range between the widest piece, below which something would be cut, and a width
    // known to suffice. From 4 and 8 it takes four rounds to come within 0.25. If a piece had to
    // be cut, `narrow` already exceeds `wide` and the first result stands.
    while (wide - narrow > EVENNESS_EMS) {
        const float middle = (narrow + wide) / 2;
        if (std::vector<TextLine> lines = Fill(pieces, middle); lines.size() <= best.size()) {
            best = std::move(lines);
            wide = middle;
        } else {
            narrow = middle;
        }
    }
    return best;
}

LineBreaker::Word LineBreaker::Cut(Word word, float width, std::vector<TextLine>& lines) const {
    while (word.width > width) {
        TextLine piece{word.begin, word.begin};
        // Takes at least one character even if it is too wide, so that every round moves on. At a
        // width of 3, a word of seven characters of width 1 gives lines of 3 and 3 and returns the
        // last 1.
        do {
            piece.width += m_advances[piece.end++];
        } while (piece.end < word.end && piece.width + m_advances[piece.end] <= width);
        if (piece.width > word.width - SLACK_EMS) {
            break; // One character that is wider than a line, with nothing after it but blanks.
        }
        lines.push_back(piece);
        word.begin = piece.end;
        word.width -= piece.width;
        word.advance -= piece.width;
    }
    return word;
}

} // namespace Engine

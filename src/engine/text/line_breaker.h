#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace Engine {

/// A space, a line end or another character that draws nothing.
bool IsBlank(char32_t codePoint);

/// The characters from `begin` up to `end`. Blanks at its end do not count towards its width.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

/// Splits one text into lines by its language's rules, for as many widths as the caller cares to try.
class LineBreaker {
public:
    /// Takes one advance for each code point.
    LineBreaker(std::span<const char32_t> text, std::span<const float> advances, TextLanguage language);

    /// Fills each line as far as it goes. A word that is wider than a line is cut.
    std::vector<TextLine> Break(float width) const { return Fill(m_words, width); }

    /// As many lines as Break gives, of lengths as even as can be. A script without spaces is broken only at its
    /// punctuation if that takes no further line.
    std::vector<TextLine> BreakEvenly(float width) const;

    /// The narrowest width at which no word has to be cut.
    float WidestWord() const { return Widest(m_words); }

private:
    /// What may not be split, with the blanks that follow it.
    struct Word : TextLine {
        float advance = 0;
        bool endsLine = false;
    };

    static float Widest(std::span<const Word> words);
    std::vector<Word> Split(std::span<const char32_t> text, std::string_view breaks) const;
    std::vector<TextLine> Fill(std::span<const Word> words, float width) const;
    /// Appends the full lines that an overlong word makes and returns what is left of it.
    Word Cut(Word word, float width, std::vector<TextLine>& lines) const;

    std::vector<float> m_advances;
    std::vector<Word> m_words;
    std::vector<Word> m_clauses;
};

} // namespace Engine

/*
 * Turns tagged UTF-8 text into a flat list of code points that carry their own bold flag, colour
 * and sprite index. The reader works from the front: it first tries to take a whole tag and
 * otherwise takes one code point as text. Tags change a bold depth and a stack of colours, and a
 * character copies what these hold when it is added.
 */
#include "engine/text/markup.h"

#include <charconv>
#include <utility>

#include "engine/base/utf8.h"

namespace Engine {
namespace {

// Counts both angle brackets. It bounds the search for a closing one, so a text full of '<' is not
// scanned to its end again and again.
constexpr size_t LONGEST_TAG_BYTES = 32;

constexpr std::pair<std::string_view, Color> COLOR_NAMES[] = {
    {"black", Colors::BLACK}, {"grey", Colors::GRAY}, {"white", Colors::WHITE},   {"red", Colors::RED},
    {"green", Colors::GREEN}, {"blue", Colors::BLUE}, {"yellow", Colors::YELLOW}, {"cyan", Colors::CYAN},
};

char32_t TakeCodePoint(std::string_view& text) {
    const Utf8Character character = DecodeUtf8(text);
    text.remove_prefix(character.length);
    return character.valid ? character.codePoint : REPLACEMENT_MARK;
}

std::optional<size_t> ParseIndex(std::string_view digits) {
    size_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // The whole string must be digits that fit: "12" gives 12, while "12px", an empty string and
    // an overflowing number give nothing.
    return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseTagColor(std::string_view text) {
    for (const auto& [name, color] : COLOR_NAMES) {
        if (text == name) {
            return color;
        }
    }
    return Color::FromHex(text);
}

class MarkupReader {
public:
    std::vector<MarkedCharacter> Read(std::string_view text) {
        m_characters.reserve(text.size());
        while (!text.empty()) {
            if (!TakeTag(text)) {
                Add(TakeCodePoint(text));
            }
        }
        return std::move(m_characters);
    }

private:
    bool TakeTag(std::string_view& text) {
        const size_t close = text.front() == '<' ? text.substr(0, LONGEST_TAG_BYTES).find('>') : text.npos;
        if (close == text.npos || !Apply(text.substr(1, close - 1))) {
            return false;
        }
        text.remove_prefix(close + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        // Without a '=', npos + 1 wraps to 0 and the value is the whole tag; the branches that use
        // it have matched a prefix with '=' first.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "b") {
            ++m_boldDepth;
        } else if (tag == "/b") {
            m_boldDepth -= m_boldDepth > 0;
        } else if (tag == "/color") {
            // Drops the innermost colour, so after red and then blue the text is red again. With
            // no colour open the tag still vanishes from the text.
            m_colors.resize(m_colors.size() - !m_colors.empty());
        } else if (const auto color = tag.starts_with("color=") ? ParseTagColor(value) : std::nullopt) {
            m_colors.push_back(*color);
        } else if (const auto sprite = tag.starts_with("sprite=") ? ParseIndex(value) : std::nullopt) {
            Add(SPRITE_MARK).sprite = *sprite;
        } else {
            return false;
        }
        return true;
    }

    MarkedCharacter& Add(char32_t codePoint) {
        const auto color = m_colors.empty() ? std::nullopt : std::optional(m_colors.back());
        return m_characters.emplace_back(MarkedCharacter{codePoint, m_boldDepth > 0, color, std::nullopt});
    }

    std::vector<MarkedCharacter> m_characters;
    std::vector<Color> m_colors;
    int m_boldDepth = 0;
};

} // namespace

std::vector<MarkedCharacter> ParseMarkup(std::string_view text) {
    return MarkupReader().Read(text);
}

} // namespace Engine

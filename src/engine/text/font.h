#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/text/distance_map.h"

namespace Engine {

/// Decides the forms of the glyphs and where lines may break. Every language can show the others' characters.
ENGINE_ENUM(TextLanguage, Japanese, English, SimplifiedChinese, TraditionalChinese);

/// The language's tag, such as "ja" or "zh-Hant".
const char* LanguageTag(TextLanguage language);

/// A glyph chosen for a character. Lengths are in ems.
struct ShapedGlyph {
    uint32_t glyph = 0;
    /// The index of the first code point that it draws.
    size_t character = 0;
    float advance = 0;
    Vector2 offset{0};
};

/// One weight of the installed typeface, set up for one language. Owned by `Fonts`. Opening it throws when the system
/// has no usable font at all; a character that the typeface lacks is drawn as its missing-glyph box.
class Font {
public:
    Font(TextLanguage language, bool bold);
    ~Font();

    /// Chooses and spaces the glyphs of a stretch of text, left to right.
    std::vector<ShapedGlyph> Shape(std::span<const char32_t> text) const;

    /// The glyph's contours as straight pieces, fine enough for the given size.
    std::vector<OutlineSegment> Outline(uint32_t glyph, float unitsPerEm) const;

private:
    struct Face;
    std::unique_ptr<Face> m_face;
};

} // namespace Engine

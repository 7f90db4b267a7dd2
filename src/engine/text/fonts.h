#pragma once

#include <map>
#include <utility>

#include "engine/text/font.h"

namespace Engine {

/// The language that labels are set in, and the fonts, each opened when it is first needed. A service.
class Fonts {
public:
    TextLanguage Language() const { return m_language; }
    /// Every label that names no language of its own follows.
    void SetLanguage(TextLanguage language) { m_language = language; }

    /// The font lives as long as this object.
    const Font& Get(TextLanguage language, bool bold) {
        return m_fonts.try_emplace({language, bold}, language, bold).first->second;
    }

private:
    TextLanguage m_language = TextLanguage::Japanese;
    std::map<std::pair<TextLanguage, bool>, Font> m_fonts;
};

} // namespace Engine

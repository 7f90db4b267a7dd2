#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace Engine {

/// Where a glyph's distance map lies in the atlas.
struct AtlasGlyph {
    /// Null for a glyph without contours.
    std::shared_ptr<const Texture> page;
    /// The quad to draw, in ems from the glyph's origin.
    Vector2 min{0};
    Vector2 max{0};
    /// The texture coordinates of those two corners.
    Vector2 uvAtMin{0};
    Vector2 uvAtMax{0};
};

/// The distance maps of the glyphs drawn so far, packed into pages. A service. When it has grown large it starts
/// afresh; a page lives on for as long as some mesh draws from it, so nobody needs to be told.
class GlyphAtlas {
public:
    static constexpr int TEXELS_PER_EM = 64;
    static constexpr int SPREAD_TEXELS = 10;

    /// A distance from a glyph's edge in the values of its map, limited to what the map can tell.
    static float FieldWidth(float ems);

    /// Makes the glyph's map on first use.
    AtlasGlyph Find(const Font& font, uint32_t glyph);

private:
    AtlasGlyph Add(const DistanceMap& map);
    /// The top left corner of a free place on the current page.
    glm::ivec2 Reserve(glm::ivec2 size);
    void StartPage();

    std::map<std::pair<const Font*, uint32_t>, AtlasGlyph> m_glyphs;
    std::shared_ptr<Texture> m_page;
    int m_pageCount = 0;
    glm::ivec2 m_cursor{0};
    int m_shelfHeight = 0;
};

} // namespace Engine

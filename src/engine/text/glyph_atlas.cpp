/*
 * Keeps a distance map for each pair of font and glyph and packs the maps into square texture
 * pages. Find answers from the cache or has the glyph outlined, sampled and pasted by Add, which
 * gets its place from Reserve. Places fill shelves from left to right and from the top down, and a
 * full page gives way to a new one.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int PAGE_TEXELS = 1024;
constexpr int MAX_PAGES = 12;
/// Leaves room for the smoothing of the edge, which must have ended where the glyph's quad does.
constexpr float MAX_FIELD_WIDTH = 0.42f;

} // namespace

float GlyphAtlas::FieldWidth(float ems) {
    // The map's range from 0 to 1 spans twice the spread, 20 texels: 0.1 em is 6.4 texels and
    // gives 0.32.
    return std::clamp(ems * TEXELS_PER_EM / (2 * SPREAD_TEXELS), 0.0f, MAX_FIELD_WIDTH);
}

AtlasGlyph GlyphAtlas::Find(const Font& font, uint32_t glyph) {
    const std::pair key(&font, glyph);
    if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) {
        return known->second;
    }
    AtlasGlyph added = Add(SampleDistances(font.Outline(glyph, TEXELS_PER_EM), SPREAD_TEXELS));
    // Stored only after Add, which may start a page and clear the whole cache.
    m_glyphs.emplace(key, added);
    return added;
}

AtlasGlyph GlyphAtlas::Add(const DistanceMap& map) {
    if (map.texels.empty() || std::max(map.width, map.height) > PAGE_TEXELS) {
        return {};
    }
    Image image(map.width, map.height, PixelFormat::Alpha);
    std::ranges::copy(map.texels, image.Bytes().begin());
    image.FlipVertically();
    // Reserve may replace `m_page`, so it has to come before the paste.
    const glm::ivec2 corner = Reserve({map.width, map.height});
    m_page->EditPixels().Paste(image, corner.x, corner.y);

    constexpr float EM = TEXELS_PER_EM;
    constexpr float PAGE = PAGE_TEXELS;
    return {.page = m_page,
            .min = Vector2(map.left, map.bottom) / EM,
            .max = Vector2(map.left + map.width, map.bottom + map.height) / EM,
            .uvAtMin = Vector2(corner.x, corner.y + map.height) / PAGE,
            .uvAtMax = Vector2(corner.x + map.width, corner.y) / PAGE};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (m_cursor.x + size.x > PAGE_TEXELS) {
        m_cursor = {0, m_cursor.y + std::exchange(m_shelfHeight, 0)};
    }
    if (!m_page || m_cursor.y + size.y > PAGE_TEXELS) {
        StartPage();
    }
    m_shelfHeight = std::max(m_shelfHeight, size.y);
    return std::exchange(m_cursor, m_cursor + glm::ivec2(size.x, 0));
}

void GlyphAtlas::StartPage() {
    // True for the first page and then for every twelfth after it. Clearing the cache also drops
    // its hold on the old pages.
    if (m_pageCount++ % MAX_PAGES == 0) {
        m_glyphs.clear();
    }
    m_page = std::make_shared<Texture>(Image(PAGE_TEXELS, PAGE_TEXELS, PixelFormat::Alpha));
    m_cursor = {0, 0};
    m_shelfHeight = 0;
}

} // namespace Engine

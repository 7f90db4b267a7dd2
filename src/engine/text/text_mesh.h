#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace Engine {

class Fields;

/// An outline and a shadow that set a text off from what is behind it. Lengths are in ems; the outline's width and the
/// shadow's softness together reach about an eighth of one. A light shadow without an offset is a glow.
struct TextEffect {
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
    Color shadowColor{0, 0, 0, 0};
    Vector2 shadowOffset{0.03f, -0.05f};
    float shadowSoftness = 0.06f;

    void Describe(Fields& fields);
};

/// The quads of a laid-out text, grouped by texture. They can be recoloured without being built again.
class TextMesh {
public:
    /// A sprite index beyond `sprites` leaves a gap.
    TextMesh(const TextLayout& layout, std::span<const std::shared_ptr<Sprite>> sprites, GlyphAtlas& atlas);

    /// Asks for each character's colour by its index. Sprites keep their own colours and take only the alpha.
    void Recolor(const std::function<Color(size_t)>& colorOf);

    /// `batch` says where and in what order to draw; its texture and shading are filled in here.
    void Draw(DrawList& list, Batch batch, const TextEffect& effect) const;

private:
    struct Group {
        std::shared_ptr<const Texture> texture;
        bool isSprite = false;
        Triangles triangles;
        /// The character that each quad draws.
        std::vector<size_t> characters;
    };

    Group& GroupFor(const std::shared_ptr<const Texture>& texture, bool isSprite);
    void AddGlyph(const PlacedGlyph& placed, const AtlasGlyph& glyph);
    void AddSprite(size_t character, const Rect& cell, const Sprite& sprite);
    void DrawShadow(DrawList& list, Batch batch, const TextEffect& effect) const;

    std::vector<Group> m_groups;
    float m_fontSize;
};

} // namespace Engine

/*
 * Builds a quad for each glyph and sprite that can be drawn, and sorts them into groups by
 * texture, so that a group goes to the draw list in one call. Beside its quads a group notes which
 * characters they belong to, and Recolor uses that to rewrite vertex colours in place. Draw adds
 * the shadow first and then the groups, from the same triangles with other shading.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/fields.h"

namespace Engine {
namespace {

constexpr size_t VERTICES_PER_QUAD = 4;

} // namespace

void TextEffect::Describe(Fields& fields) {
    fields("outlineColor", outlineColor)("outlineWidth", outlineWidth);
    fields("shadowColor", shadowColor)("shadowOffset", shadowOffset)("shadowSoftness", shadowSoftness);
}

TextMesh::TextMesh(const TextLayout& layout, std::span<const std::shared_ptr<Sprite>> sprites, GlyphAtlas& atlas)
    : m_fontSize(layout.fontSize) {
    for (const PlacedGlyph& placed : layout.glyphs) {
        // A glyph without a page in the atlas, which has nothing to draw, gets neither a quad nor
        // an entry in its group.
        if (const AtlasGlyph glyph = atlas.Find(*placed.font, placed.glyph); glyph.page) {
            AddGlyph(placed, glyph);
        }
    }
    for (size_t i = 0; i < layout.characters.size(); ++i) {
        const PlacedCharacter& character = layout.characters[i];
        if (character.sprite && *character.sprite < sprites.size() && sprites[*character.sprite]) {
            AddSprite(i, character.cell, *sprites[*character.sprite]);
        }
    }
}

void TextMesh::Recolor(const std::function<Color(size_t)>& colorOf) {
    for (Group& group : m_groups) {
        // Walks vertices and characters in step. This holds as long as whatever adds a quad of
        // four vertices also adds one character, in the same order.
        auto vertex = group.triangles.vertices.begin();
        for (const size_t character : group.characters) {
            const Color color = colorOf(character);
            for (size_t corner = 0; corner < VERTICES_PER_QUAD; ++corner, ++vertex) {
                vertex->color = group.isSprite ? Colors::WHITE.WithAlpha(color.a) : color;
            }
        }
    }
}

void TextMesh::Draw(DrawList& list, Batch batch, const TextEffect& effect) const {
    if (effect.shadowColor.a > 0) {
        DrawShadow(list, batch, effect);
    }
    const DistanceField shading{.outlineWidth = GlyphAtlas::FieldWidth(effect.outlineWidth),
                                .outlineColor = effect.outlineColor};
    for (const Group& group : m_groups) {
        batch.texture = group.texture;
        // A sprite is an ordinary picture and not a distance field, so it gets no outline.
        batch.distanceField = group.isSprite ? std::nullopt : std::optional(shading);
        list.Add(group.triangles, batch);
    }
}

void TextMesh::DrawShadow(DrawList& list, Batch batch, const TextEffect& effect) const {
    // Moves the quads before toWorld applies, so the offset turns and scales with the label. It is
    // in ems: 0.03 at a font size of 100 is 3 units.
    batch.toWorld = glm::translate(batch.toWorld, Vector3(effect.shadowOffset * m_fontSize, 0));
    batch.tint = batch.tint * effect.shadowColor;
    const float dilate = GlyphAtlas::FieldWidth(effect.outlineWidth);
    // The shadow has the shape of the text with its outline, and the softness begins at that edge.
    // With an outline of 0.05 and a softness of 0.06, the field width for 0.11 is the reach, and
    // what lies beyond the outline's part of it is soft.
    const float reach = GlyphAtlas::FieldWidth(effect.outlineWidth + effect.shadowSoftness);
    batch.distanceField = DistanceField{.dilate = dilate, .softness = reach - dilate};
    for (const Group& group : m_groups) {
        if (!group.isSprite) {
            batch.texture = group.texture;
            list.Add(group.triangles, batch);
        }
    }
}

// The reference is good until the next call, as a new group can move the others in memory.
TextMesh::Group& TextMesh::GroupFor(const std::shared_ptr<const Texture>& texture, bool isSprite) {
    const auto found = std::ranges::find(m_groups, texture, &Group::texture);
    return found != m_groups.end() ? *found : m_groups.emplace_back(Group{texture, isSprite, {}, {}});
}

void TextMesh::AddGlyph(const PlacedGlyph& placed, const AtlasGlyph& glyph) {
    // A share of 0 or 1 picks the glyph's min or max on each axis, for the position and the
    // texture alike. Glyph bounds are in ems around the origin, hence the font size.
    const auto corner = [&](float right, float up) {
        const Vector2 share(right, up);
        return BatchVertex{Vector3(placed.origin + glm::mix(glyph.min, glyph.max, share) * m_fontSize, 0),
                           glm::mix(glyph.uvAtMin, glyph.uvAtMax, share)};
    };
    Group& group = GroupFor(glyph.page, false);
    group.triangles.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    group.characters.push_back(placed.character);
}

void TextMesh::AddSprite(size_t character, const Rect& cell, const Sprite& sprite) {
    const Vector2 pixels = sprite.PixelSize();
    // Scales the longer side to the height of the cell and keeps the proportions: a picture of 64
    // by 32 in a cell 20 high gets a half size of 10 by 5, so it is drawn 20 by 10 around the
    // cell's centre.
    const Vector2 half = pixels * (cell.Size().y / std::max(pixels.x, pixels.y) / 2);
    Group& group = GroupFor(sprite.Picture(), true);
    group.triangles.AddRectangle(cell.Center() - half, cell.Center() + half, Colors::WHITE);
    group.characters.push_back(character);
}

} // namespace Engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace Engine {

class Sprite;

struct BatchVertex {
    Vector3 position{0};
    Vector2 uv{0}; ///< (0, 0) is the texture's top left.
    Color color{1, 1, 1, 1};
};

/// Flat geometry built on the CPU: glyphs, panels, sprites, lines. Both faces are drawn, so winding does not matter.
struct Triangles {
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices; ///< Three for each triangle.

    void Clear();

    /// The corners go round the quad.
    void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d);

    /// A rectangle at z = 0 from its bottom left to its top right corner, which shows the whole texture upright.
    void AddRectangle(Vector2 min, Vector2 max, const Color& color);

    /// As AddRectangle, but the sprite's border keeps `unitsPerPixel` while its middle stretches. The border
    /// shrinks where the rectangle is too small for it.
    void AddSliced(const Sprite& sprite, Vector2 min, Vector2 max, float unitsPerPixel, const Color& color);
};

/// Reads a texture's alpha as the distance to a shape's edge (0.5 on it, more inside), which stays sharp at any size.
/// Widths are in the field's own values: 0.5 is its whole spread.
struct DistanceField {
    float dilate = 0;               ///< Thickens the shape, as for bold text.
    float softness = 0;             ///< Blurs the edge, as for a shadow or a glow.
    float outlineWidth = 0;         ///< Added outside the shape.
    Color outlineColor{0, 0, 0, 1}; ///< Fades with the vertex colour's alpha.

    bool operator==(const DistanceField&) const = default;
};

/// Hides what lies outside a rectangle in the XY plane of some space.
struct ClipRectangle {
    Matrix4 fromWorld{1};
    Vector2 min{0};
    Vector2 max{0};
};

/// How a set of triangles is drawn: unlit, blended over what is behind, and without writing depth.
struct Batch {
    Matrix4 toWorld{1};
    std::shared_ptr<const Texture> texture; ///< Plain white when null.
    Color tint{1, 1, 1, 1};                 ///< Multiplies the vertex colours.
    std::optional<DistanceField> distanceField;
    std::optional<ClipRectangle> clip;
    int layer = 0;        ///< Cameras that do not show this layer skip the batch.
    int sortingOrder = 0; ///< Higher is drawn later, whatever the distance.
    int queue = Surface::TRANSPARENT_QUEUE;
    bool depthTest = true; ///< Solid things in front hide it.
    bool fog = false;
    bool additive = false;
};

} // namespace Engine

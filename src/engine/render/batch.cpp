/*
 * Builds flat triangle lists on the CPU. Rectangles and sliced sprites both go through `AddQuad`,
 * which appends, so many shapes can gather in one list until `Clear`. For a sliced sprite `Cut`
 * divides each axis by itself, and `AddSliced` crosses the two into at most nine quads.
 */
#include "engine/render/batch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/sprite.h"

namespace Engine {
namespace {

/// Where one axis of a sliced sprite is cut: its two ends and the inner edges of its two borders.
struct Cuts {
    std::array<float, 4> positions;
    std::array<float, 4> fractions;
};

// From 0 to 10 with two borders of 8 pixels at one unit each, 16 units are wanted, so both shrink
// by 0.625 to 5 and the middle vanishes. The fractions ignore the shrinking, so a border is
// squeezed and not cropped. `copysign` keeps borders pointing inwards when `to` lies below `from`.
Cuts Cut(float from, float to, Vector2 borderPixels, float lengthPixels, float unitsPerPixel) {
    const float wanted = (borderPixels.x + borderPixels.y) * unitsPerPixel;
    const float shrink = wanted > 0 ? std::min(1.0f, std::abs(to - from) / wanted) : 1;
    const Vector2 border = borderPixels * std::copysign(unitsPerPixel * shrink, to - from);
    return {{from, from + border.x, to - border.y, to},
            {0, borderPixels.x / lengthPixels, 1 - borderPixels.y / lengthPixels, 1}};
}

} // namespace

void Triangles::Clear() {
    vertices.clear();
    indices.clear();
}

void Triangles::AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
    // Indices count from the vertices already there: a second quad starts at 4.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Triangles::AddRectangle(Vector2 min, Vector2 max, const Color& color) {
    AddQuad({{min.x, min.y, 0}, {0, 1}, color}, {{min.x, max.y, 0}, {0, 0}, color}, {{max.x, max.y, 0}, {1, 0}, color},
            {{max.x, min.y, 0}, {1, 1}, color});
}

void Triangles::AddSliced(const Sprite& sprite, Vector2 min, Vector2 max, float unitsPerPixel, const Color& color) {
    const Vector4 border = sprite.Border();
    const Cuts across = Cut(min.x, max.x, {border.x, border.z}, sprite.PixelSize().x, unitsPerPixel);
    const Cuts up = Cut(min.y, max.y, {border.y, border.w}, sprite.PixelSize().y, unitsPerPixel);
    const auto corner = [&](int x, int y) {
        // Positions grow upwards but texture rows downwards, hence the flipped fraction.
        return BatchVertex{
            {across.positions[x], up.positions[y], 0}, {across.fractions[x], 1 - up.fractions[y]}, color};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // A missing border or a vanished middle has no size and adds no quad.
            if (across.positions[x] != across.positions[x + 1] && up.positions[y] != up.positions[y + 1]) {
                AddQuad(corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y));
            }
        }
    }
}

} // namespace Engine

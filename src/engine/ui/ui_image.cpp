/*
 * Paints an image as one batch of triangles, rebuilt on each paint: sliced when the shown sprite
 * has a border, and otherwise a rectangle, which may be shrunk to the picture's proportions.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>

namespace Engine {
namespace {

float UnitsPerPixel(const Sprite& sprite) {
    // At the default of 100, a sprite with 50 pixels per unit gives 2 UI units for each pixel.
    return Sprite::DEFAULT_PIXELS_PER_UNIT / sprite.PixelsPerUnit();
}

Rect FitInside(const Rect& area, const Texture& picture) {
    const Vector2 pixels(picture.Width(), picture.Height());
    const Vector2 scales = area.Size() / pixels;
    // The smaller scale fits both sides. A picture of 200 by 100 in an area of 100 by 100 has
    // scales 0.5 and 1, and so becomes 100 by 50.
    const Vector2 half = pixels * std::min(scales.x, scales.y) * 0.5f;
    return {area.Center() - half, area.Center() + half};
}

} // namespace

ENGINE_COMPONENT(UIImage);

void UIImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", m_sprite)("texture", m_texture)("preserveAspect", m_preserveAspect);
    fields("borderScale", m_borderScale)("additive", m_additive);
}

void UIImage::SetNativeSize() {
    // Measures the image's own sprite, even while a state sprite is shown. Without one the size
    // stays as it is.
    if (m_sprite) {
        Rectangle()->SetSize(m_sprite->PixelSize() * UnitsPerPixel(*m_sprite));
    }
}

void UIImage::Paint(DrawList& list, const Batch& batch) {
    if (GetColor().a <= 0) {
        return;
    }
    const Sprite* sprite = ShownSprite().get();
    Batch textured = batch;
    textured.texture = sprite ? sprite->Picture() : m_texture;
    textured.additive = m_additive;

    Rect area = LocalRect();
    m_triangles.Clear();
    if (sprite && sprite->Border() != Vector4(0)) {
        m_triangles.AddSliced(*sprite, area.min, area.max, UnitsPerPixel(*sprite) * m_borderScale, GetColor());
    } else {
        if (m_preserveAspect && textured.texture) {
            area = FitInside(area, *textured.texture);
        }
        m_triangles.AddRectangle(area.min, area.max, GetColor());
    }
    list.Add(m_triangles, textured);
}

} // namespace Engine

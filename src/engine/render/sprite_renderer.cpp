/*
 * Draws a sprite as sliced triangles in its object's local plane. LocalBounds turns size and pivot
 * into a rectangle that serves both culling and drawing.
 */
#include "engine/render/sprite_renderer.h"

namespace Engine {

ENGINE_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("m_sprite", m_sprite)("m_color", m_color)("m_size", m_size);
}

Vector2 SpriteRenderer::Size() const {
    return m_size.value_or(m_sprite ? m_sprite->Size() : Vector2(0));
}

Bounds SpriteRenderer::WorldBounds() const {
    return LocalBounds().Transformed(Object().WorldMatrix());
}

void SpriteRenderer::DrawInView(DrawList& list) {
    if (!m_sprite) {
        return;
    }
    const Bounds bounds = LocalBounds();
    m_triangles.Clear();
    // The scale turns border pixels into units: 10 pixels at 100 a unit stay 0.1 wide, whatever
    // size is set.
    m_triangles.AddSliced(*m_sprite, bounds.min, bounds.max, 1 / m_sprite->PixelsPerUnit(), Colors::WHITE);

    Batch batch = MakeBatch();
    batch.texture = m_sprite->Picture();
    batch.tint = batch.tint * m_color;
    list.Add(m_triangles, batch);
}

Bounds SpriteRenderer::LocalBounds() const {
    // A size of (2, 1) with a central pivot runs from (-1, -0.5) to (1, 0.5).
    const Vector2 corner = -Size() * (m_sprite ? m_sprite->Pivot() : Vector2(0));
    return {Vector3(corner, 0), Vector3(corner + Size(), 0)};
}

} // namespace Engine

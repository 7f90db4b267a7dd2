#pragma once

#include <memory>
#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Draws a sprite in its object's XY plane, with the pivot on the object; nothing without one. It needs no material.
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    Color GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }

    /// In local units: the sprite's own until one is set. The sprite's border does not stretch with it.
    Vector2 Size() const;
    void SetSize(Vector2 size) { m_size = size; }

    Bounds WorldBounds() const override;

protected:
    void DrawInView(DrawList& list) override;

private:
    Bounds LocalBounds() const;

    std::shared_ptr<Sprite> m_sprite;
    Color m_color{1, 1, 1, 1};
    std::optional<Vector2> m_size;
    Triangles m_triangles;
};

} // namespace Engine

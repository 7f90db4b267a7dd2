#pragma once

#include "engine/render/drawable.h"
#include "engine/text/text_block.h"

namespace Engine {

/// A text that stands in the world, in its object's XY plane, to be read looking along +Z. Its font size and its box
/// are in the object's units. The box is centred on the object; without a size, the text is aligned on the object.
class WorldLabel : public Drawable, public TextBlock {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    Color GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    int SortingOrder() const { return m_sortingOrder; }

private:
    Rect TextBox() const override { return {m_size * -0.5f, m_size * 0.5f}; }
    Color TextColor() const override { return m_color; }
    std::optional<Vector2> ScreenPoint() const override;

    Color m_color = Colors::WHITE;
    Vector2 m_size{0};
    int m_sortingOrder = 0;
    bool m_depthTest = true;
};

} // namespace Engine

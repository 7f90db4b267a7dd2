/*
 * Joins a graphic to a text block: the graphic decides when to paint, and the text block draws
 * within its rectangle.
 */
#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A text set in its object's rectangle.
class Label : public Graphic, public TextBlock {
public:
    void Describe(Fields& fields) override;

    std::optional<Rect> PaintedArea() const override { return InkArea(); }

private:
    void Paint(DrawList& list, const Batch& batch) override { DrawText(list, batch); }

    Rect TextBox() const override { return LocalRect(); }
    // Supplied separately because the batch's tint leaves it out.
    Color TextColor() const override { return GetColor(); }
    std::optional<Vector2> ScreenPoint() const override;
};

} // namespace Engine

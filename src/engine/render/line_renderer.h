#pragma once

#include <array>
#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

/// Draws a ribbon through its points that always faces the camera. Width (in world units) and colour change evenly
/// from the first point to the last. It needs no material.
class LineRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }
    /// Both throw std::out_of_range for a point that the line lacks.
    Vector3 GetPosition(int index) const { return m_positions.at(index); }
    void SetPosition(int index, const Vector3& position) { m_positions.at(index) = position; }

    float StartWidth() const { return m_startWidth; }
    void SetStartWidth(float width) { m_startWidth = width; }
    float EndWidth() const { return m_endWidth; }
    void SetEndWidth(float width) { m_endWidth = width; }
    Color StartColor() const { return m_startColor; }
    void SetStartColor(const Color& color) { m_startColor = color; }
    Color EndColor() const { return m_endColor; }
    void SetEndColor(const Color& color) { m_endColor = color; }

    Bounds WorldBounds() const override;

protected:
    void DrawInView(DrawList& list) override;

private:
    Vector3 WorldPoint(std::size_t index) const;
    /// The two edges of the ribbon at a point, in the world.
    std::array<BatchVertex, 2> CrossSection(std::size_t index, const Vector3& eye) const;

    std::vector<Vector3> m_positions;
    bool m_useWorldSpace = false;
    float m_startWidth = 1;
    float m_endWidth = 1;
    Color m_startColor{1, 1, 1, 1};
    Color m_endColor{1, 1, 1, 1};
    Triangles m_triangles;
};

} // namespace Engine

/*
 * Turns a list of points into a camera-facing ribbon, rebuilt on each draw. DrawInView joins
 * neighbouring cross-sections with quads, and both it and WorldBounds get their points through
 * WorldPoint, so they agree on the space the points are in.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

namespace Engine {

ENGINE_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("m_positions", m_positions)("m_useWorldSpace", m_useWorldSpace);
    fields("m_startWidth", m_startWidth)("m_endWidth", m_endWidth);
    fields("m_startColor", m_startColor)("m_endColor", m_endColor);
}

Bounds LineRenderer::WorldBounds() const {
    const Vector3 start = m_positions.empty() ? Object().Position() : WorldPoint(0);
    Bounds bounds{start, start};
    for (std::size_t index = 1; index < m_positions.size(); ++index) {
        bounds.Encapsulate(WorldPoint(index));
    }
    // The ribbon turns with the eye, so its half width may point along any axis. Widths of 0.2 and
    // 1 give a margin of 0.5 on every side.
    const float margin = std::max(m_startWidth, m_endWidth) / 2;
    return {bounds.min - margin, bounds.max + margin};
}

void LineRenderer::DrawInView(DrawList& list) {
    m_triangles.Clear();
    // Fewer than two points make no quads, which also keeps CrossSection from dividing by zero.
    for (std::size_t index = 1; index < m_positions.size(); ++index) {
        const auto from = CrossSection(index - 1, list.Eye());
        const auto to = CrossSection(index, list.Eye());
        m_triangles.AddQuad(from[0], from[1], to[1], to[0]);
    }
    Batch batch = MakeBatch();
    // The vertices are in world space already; the object's own matrix would move them twice.
    batch.toWorld = Matrix4(1);
    list.Add(m_triangles, batch);
}

Vector3 LineRenderer::WorldPoint(std::size_t index) const {
    return m_useWorldSpace ? m_positions[index] : Object().TransformPoint(m_positions[index]);
}

std::array<BatchVertex, 2> LineRenderer::CrossSection(std::size_t index, const Vector3& eye) const {
    const std::size_t last = m_positions.size() - 1;
    // Goes by index, not by distance: point 1 of 5 has the rate 0.25, so widths from 1 to 3 give
    // 1.5 there, 0.75 to each side.
    const float rate = static_cast<float>(index) / static_cast<float>(last);
    const Vector3 point = WorldPoint(index);
    // Inner points take the direction between both neighbours, so the quads on either side share
    // one edge. The ends use their single segment.
    const Vector3 along = WorldPoint(std::min(index + 1, last)) - WorldPoint(index == 0 ? 0 : index - 1);
    const Vector3 side = Normalized(glm::cross(along, eye - point)) * Lerp(m_startWidth, m_endWidth, rate) / 2.0f;
    const Color color = Lerp(m_startColor, m_endColor, rate);
    return {BatchVertex{point + side, {rate, 0}, color}, BatchVertex{point - side, {rate, 1}, color}};
}

} // namespace Engine

/*
 * Turns a closed outline into a grid of bytes that tell how far each texel lies from the edge and
 * on which side. SampleDistances sizes the grid and feeds every segment to a Sampler, which notes
 * the nearest distance and the winding changes separately. Texels joins the two at the end, so the
 * order of the segments does not matter.
 */
#include "engine/text/distance_map.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// What is known about one texel while the segments are visited.
struct Sample {
    float nearestSquared;
    /// How the winding number changes on entering this texel from the left.
    int windingStep;
};

class Sampler {
public:
    Sampler(int width, int height, int spread)
        : m_width(width),
          m_height(height),
          m_spread(static_cast<float>(spread)),
          m_samples(static_cast<size_t>(width) * height, Sample{m_spread * m_spread, 0}) {}

    /// The segment is given so that texel centres have whole coordinates.
    void Add(Vector2 from, Vector2 to) {
        // A segment without length has no direction, and measuring it would divide by zero.
        if (from != to) {
            MeasureDistances(from, to);
            MarkCrossings(from, to);
        }
    }

    std::vector<uint8_t> Texels() const {
        std::vector<uint8_t> texels;
        texels.reserve(m_samples.size());
        int winding = 0; // Closed outlines bring it back to zero at the end of every row.
        for (const Sample& sample : m_samples) {
            winding += sample.windingStep;
            // With a spread of 10, a texel 5 inside has a depth of 0.5 and becomes 191; one 5
            // outside has -0.5 and becomes 64.
            const float depth = std::sqrt(sample.nearestSquared) / m_spread * (winding != 0 ? 1.0f : -1.0f);
            texels.push_back(static_cast<uint8_t>(std::lround((depth + 1) * 127.5f)));
        }
        return texels;
    }

private:
    void MeasureDistances(Vector2 from, Vector2 to) {
        const Vector2 along = to - from;
        const Vector2 projector = along / glm::dot(along, along);
        // Texels beyond the spread can be skipped, since every sample starts at that distance
        // already.
        const glm::ivec2 first = glm::max(glm::ivec2(glm::ceil(glm::min(from, to) - m_spread)), glm::ivec2(0));
        const glm::ivec2 last =
            glm::min(glm::ivec2(glm::max(from, to) + m_spread), glm::ivec2(m_width - 1, m_height - 1));
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vector2 offset = Vector2(x, y) - from;
                // The clamp keeps the nearest point on the segment, so past either end the
                // distance is to the end point.
                const Vector2 away = offset - along * std::clamp(glm::dot(offset, projector), 0.0f, 1.0f);
                float& nearest = At(x, y).nearestSquared;
                nearest = std::min(nearest, glm::dot(away, away));
            }
        }
    }

    void MarkCrossings(Vector2 from, Vector2 to) {
        // The upper end is left out so that a corner lying on a row counts once: pieces from 0 to
        // 2 and from 2 to 5 mark rows 0 to 1 and 2 to 4. A horizontal piece marks no row, so the
        // division below never meets a zero height.
        const int firstRow = static_cast<int>(std::ceil(std::min(from.y, to.y)));
        const int endRow = static_cast<int>(std::ceil(std::max(from.y, to.y)));
        for (int y = firstRow; y < endRow; ++y) {
            const float x = std::lerp(from.x, to.x, (static_cast<float>(y) - from.y) / (to.y - from.y));
            At(static_cast<int>(std::ceil(x)), y).windingStep += to.y > from.y ? 1 : -1;
        }
    }

    Sample& At(int x, int y) { return m_samples[static_cast<size_t>(y) * m_width + x]; }

    int m_width;
    int m_height;
    float m_spread;
    std::vector<Sample> m_samples;
};

} // namespace

DistanceMap SampleDistances(std::span<const OutlineSegment> outline, int spread) {
    if (outline.empty()) {
        return {};
    }
    // The outline is closed, so the `to` ends alone visit every corner.
    Vector2 low = outline.front().from;
    Vector2 high = low;
    for (const OutlineSegment& segment : outline) {
        low = glm::min(low, segment.to);
        high = glm::max(high, segment.to);
    }
    const glm::ivec2 corner = glm::ivec2(glm::floor(low)) - spread;
    const glm::ivec2 size = glm::ivec2(glm::ceil(high)) + spread - corner;

    Sampler sampler(size.x, size.y, spread);
    const Vector2 firstCentre = Vector2(corner) + 0.5f;
    for (const OutlineSegment& segment : outline) {
        sampler.Add(segment.from - firstCentre, segment.to - firstCentre);
    }
    return {corner.x, corner.y, size.x, size.y, sampler.Texels()};
}

} // namespace Engine

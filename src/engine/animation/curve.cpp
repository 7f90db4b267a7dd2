/*
 * Samples a curve by finding the two keys around a moment, shaping the way between them and
 * blending their values.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace Engine {
namespace {

// Bends a rate between 0 and 1: 0.25 becomes 0.0625 with `in` and 0.4375 with `out`. `step` stays
// at 0, which holds the earlier key until the next one is reached.
float Shaped(Curve::Shape shape, float rate) {
    switch (shape) {
        case Curve::Shape::smooth: return rate * rate * (3.0f - 2.0f * rate);
        case Curve::Shape::in: return rate * rate;
        case Curve::Shape::out: return rate * (2.0f - rate);
        case Curve::Shape::step: return 0.0f;
        default: return rate;
    }
}

} // namespace

Curve::Curve(std::vector<float> times, std::vector<Vector4> values, Shape shape, Content content)
    : m_times(std::move(times)), m_values(std::move(values)), m_shape(shape), m_content(content) {}

Vector4 Curve::Sample(float seconds) const {
    const Vector4 value = Interpolate(seconds);
    return m_content == Content::EulerAngles ? ToNumbers(FromEuler(Vector3(value))) : value;
}

Vector4 Curve::Interpolate(float seconds) const {
    // The first key later than `seconds`. The key before it is at or before `seconds`, so the two
    // times differ and the division below is never by zero, even where keys share a time.
    const size_t next = std::ranges::upper_bound(m_times, seconds) - m_times.begin();
    if (next == 0) {
        return m_values.front();
    }
    if (next == m_times.size()) {
        return m_values.back();
    }
    const size_t last = next - 1;
    const float rate = Shaped(m_shape, (seconds - m_times[last]) / (m_times[next] - m_times[last]));
    return m_content == Content::Quaternions ? BlendRotations(m_values[last], m_values[next], rate)
                                             : LerpUnclamped(m_values[last], m_values[next], rate);
}

} // namespace Engine

#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace Engine {

/// The value of one property over time, as up to four numbers. It holds its first key before that key's time, and
/// its last one after.
class Curve {
public:
    /// The way from each key to the next.
    ENGINE_NESTED_ENUM(Shape, linear, smooth, in, out, step);

    enum class Content {
        Numbers,
        Quaternions,
        /// Interpolated as numbers, so that keys may lie whole turns apart, and sampled as a quaternion.
        EulerAngles
    };

    /// There is one value for each time, there is at least one, and the times never fall.
    Curve(std::vector<float> times, std::vector<Vector4> values, Shape shape, Content content = Content::Numbers);

    Vector4 Sample(float seconds) const;
    float EndSeconds() const { return m_times.back(); }

private:
    Vector4 Interpolate(float seconds) const;

    std::vector<float> m_times;
    std::vector<Vector4> m_values;
    Shape m_shape;
    Content m_content;
};

inline Vector4 ToNumbers(const Quaternion& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quaternion ToRotation(const Vector4& numbers) {
    return {numbers.w, numbers.x, numbers.y, numbers.z};
}

/// Blends two quaternions, given as numbers, the short way round.
inline Vector4 BlendRotations(const Vector4& from, const Vector4& to, float rate) {
    return glm::normalize(LerpUnclamped(from, glm::dot(from, to) < 0.0f ? -to : to, rate));
}

} // namespace Engine

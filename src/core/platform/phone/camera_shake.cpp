/*
 * Turns time into an offset by gliding between random targets. The two public updates differ only
 * in amplitude and axes and advance the same clock in Update, so a shake takes one of them, once a
 * frame. Update waits out the delay, runs through the targets and then makes the way back, which
 * sets m_isEnded.
 */
#include "core/platform/phone/camera_shake.h"

#include <limits>

#include "engine/base/random.h"

namespace Halvern {
namespace {

using ShakeDirection = Brannock::SequenceCameraTransforms::ShakeDirection;
using ShakeType = Brannock::SequenceCameraTransforms::ShakeType;

constexpr float DEGREES_PER_UNIT_OF_WIDTH = 50;

} // namespace

// A shake of type Sequence gets the largest float as its duration, so it runs until Quit. The
// duration reads m_type, which must therefore stay declared before it.
CameraShake::CameraShake(const Entry& entry)
    : m_kind(entry.ShakeKind),
      m_type(entry.ShakeType),
      m_direction(entry.ShakeDirection),
      m_width(entry.ShakeWidth),
      m_frequency(entry.ShakeFrequency),
      m_delay(entry.ShakeDelay),
      m_duration(m_type == ShakeType::Sequence ? std::numeric_limits<float>::max() : entry.ShakeDuration),
      m_toSequenceIndex(entry.ShakeToSequenceIndex),
      m_toLine(entry.ShakeToLine) {}

bool CameraShake::EndsAt(int sequenceIndex, int line) const {
    return m_type == ShakeType::Sequence && m_toSequenceIndex == sequenceIndex && m_toLine == line;
}

Vector3 CameraShake::UpdatePosition(float delta) {
    return Update(delta, m_width, Engine::RIGHT, Engine::UP);
}

Vector3 CameraShake::UpdateRotation(float delta) {
    // Looking sideways is a turn about the up axis, and looking up one about the right axis.
    return Update(delta, m_width * DEGREES_PER_UNIT_OF_WIDTH, Engine::UP, Engine::RIGHT);
}

Vector3 CameraShake::Update(float delta, float amplitude, Vector3 sideways, Vector3 upwards) {
    if (m_frequency == 0) {
        return Vector3(0.0f);
    }
    if (m_delayElapsedTime < m_delay) {
        m_delayElapsedTime += delta;
        return Vector3(0.0f);
    }

    // The time before this frame counts, so the first frame is at 0 and draws a target for segment
    // 0, as m_segment starts at -1.
    const float time = std::exchange(m_elapsedTime, m_elapsedTime + delta);
    if (time >= m_duration) {
        // At frequency 2 the way back takes half a second, and 0.25 past m_duration gives 0.5.
        const float wayBack = (time - m_duration) * m_frequency;
        m_isEnded = wayBack >= 1;
        return Engine::Lerp(m_target, Vector3(0.0f), wayBack);
    }
    const float periods = time * m_frequency;
    // One segment is one period: at frequency 2 and time 0.75, periods is 1.5, so the shake is
    // halfway through segment 1.
    if (const int segment = Engine::TruncateToInt(periods); segment != m_segment) {
        m_segment = segment;
        m_previousTarget = std::exchange(m_target, DrawTarget(amplitude, sideways, upwards));
    }
    return Engine::Lerp(m_previousTarget, m_target, periods - static_cast<float>(m_segment));
}

Vector3 CameraShake::DrawTarget(float amplitude, Vector3 sideways, Vector3 upwards) const {
    const float a = Engine::Random::Range(-amplitude, amplitude);
    const float b = Engine::Random::Range(-amplitude, amplitude);
    switch (m_direction) {
        case ShakeDirection::Horizontal: return sideways * a;
        case ShakeDirection::Vertical: return upwards * b;
        case ShakeDirection::AllDirection: return {a, b, 0};
    }
    return Vector3(0.0f);
}

} // namespace Halvern

/*
 * Steps a Timer's current time and measures it against the duration.
 */
#include "foundation/timer.h"

#include <algorithm>

namespace Halvern {

namespace {
constexpr float SECONDS_PER_MINUTE = 60.0f;
}

void Timer::Update(float delta) {
    // Not std::clamp: the duration may be negative.
    const float time = m_currentTime + delta;
    // Landing exactly on the duration satisfies IsTimeUp. A duration of -1 turns a time of 0.5
    // into -1, which also counts as up.
    m_currentTime = time < 0.0f ? 0.0f : std::min(time, m_duration);
}

float Timer::RemainingTime() const {
    return std::max(m_duration - m_currentTime, 0.0f);
}

float Timer::RemainingMin() const {
    return RemainingTime() / SECONDS_PER_MINUTE;
}

float Timer::Rate() const {
    return m_duration > 0.0f ? std::clamp(m_currentTime / m_duration, 0.0f, 1.0f) : 1.0f;
}

void Timer::SetRate(float rate) {
    m_currentTime = m_duration * std::clamp(rate, 0.0f, 1.0f);
}

void Timer::SetDuration(float duration, bool isReset) {
    // Without a reset the current time may now exceed the duration; RemainingTime and Rate clamp
    // that case.
    m_duration = duration;
    if (isReset) {
        Reset();
    }
}

} // namespace Halvern

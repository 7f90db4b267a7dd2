#pragma once

namespace Halvern {

/// Counts seconds up to a duration. It never runs by itself: its owner steps it with the frame's delta time.
class Timer {
public:
    explicit Timer(float duration = 0.0f) : m_duration(duration) {}

    /// Moves the current time by `delta`, keeping it between 0 and the duration.
    void Update(float delta);

    bool IsTimeUp() const { return m_currentTime >= m_duration; }
    float Duration() const { return m_duration; }
    float CurrentTime() const { return m_currentTime; }
    float RemainingTime() const;
    float RemainingMin() const;

    /// How much of the duration has passed, from 0 to 1. A timer without a length is at 1.
    float Rate() const;
    void SetRate(float rate);

    void SetDuration(float duration, bool isReset);
    void AddRemainingTime(float amount) { m_duration += amount; }
    void SetToTimeup() { m_currentTime = m_duration; }
    void Reset() { m_currentTime = 0.0f; }

private:
    float m_currentTime = 0.0f;
    float m_duration;
};

} // namespace Halvern

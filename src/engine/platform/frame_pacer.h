#pragma once

#include <chrono>

namespace Engine {

/// Holds a loop to a frame rate by the wall clock.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds since the previous one began.
    float WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_frameStart = Clock::now();
    Clock::time_point m_due = m_frameStart;
};

} // namespace Engine

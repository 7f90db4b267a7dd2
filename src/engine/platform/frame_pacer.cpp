#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {

float FramePacer::WaitForNextFrame(int framesPerSecond) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    // Counting from when the last frame was due keeps oversleeping from adding up, but a late frame earns no burst.
    m_due = std::max(m_due + period, Clock::now());
    std::this_thread::sleep_until(m_due);

    const auto previousStart = std::exchange(m_frameStart, Clock::now());
    return std::chrono::duration<float>(m_frameStart - previousStart).count();
}

} // namespace Engine

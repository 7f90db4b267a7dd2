#pragma once

#include "engine/input/input_device.h"

union SDL_Event;

namespace Engine {

/// Turns a window's events into reports to an input device.
class WindowInput {
public:
    explicit WindowInput(InputDevice& device) : m_device(device) {}

    /// `windowSize` is in the units of the window system's events, which on a dense display are not pixels.
    void Report(const SDL_Event& event, Vector2 windowSize);

private:
    void ReportKey(KeyCode key, bool isDown);
    void ReportMouseButton(const SDL_Event& event, Vector2 windowSize);
    void ReportFinger(const SDL_Event& event);
    void ReportStick(const SDL_Event& event);

    InputDevice& m_device;
};

} // namespace Engine

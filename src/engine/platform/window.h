#pragma once

#include <optional>
#include <string>

#include "engine/platform/gl_context.h"
#include "engine/platform/launch_options.h"
#include "engine/platform/window_input.h"
#include "engine/render/frame_renderer.h"

namespace Engine {

/// The player's window: it shows the frames and takes in touches, the mouse, keys and a joystick. It must go before
/// the engine's services do. Throws `std::runtime_error` when it cannot be opened.
class Window {
public:
    /// What has happened to the window since it was last asked.
    struct News {
        bool wasClosed = false;
        /// Set when it was put away (true) or brought back (false).
        std::optional<bool> isPaused;
    };

    Window(const std::string& title, const LaunchOptions& options);

    /// Hands the input that has arrived to the input device, and keeps the screen's size up to date.
    News PollEvents();
    /// Draws the frame and shows it, unless the window is minimised. The first frame of each size is logged.
    void Present();
    /// Frames a second of the display that the window is on.
    int RefreshRate() const;

private:
    void FollowSize();

    GlContext m_context;
    std::optional<SdlSubsystem> m_joysticks;
    FrameRenderer m_renderer;
    WindowInput m_input;
    Vector2 m_shownSize{0.0f};
};

} // namespace Engine

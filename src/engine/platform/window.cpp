/*
 * Joins an SDL window to the engine's screen, renderer and input device. `PollEvents` empties
 * SDL's queue, keeps the news of the window for its caller and passes the other events to
 * `WindowInput`, while `Present` draws and swaps. The screen is measured in drawable pixels but
 * mouse events in window units, so the two sizes are asked for separately.
 */
#include "engine/platform/window.h"

#include <utility>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/input/screen.h"

namespace Engine {
namespace {

constexpr int FALLBACK_REFRESH_RATE = 60;

uint32_t WindowFlags(const LaunchOptions& options) {
    return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

} // namespace

Window::Window(const std::string& title, const LaunchOptions& options)
    : m_context(title, options.width, options.height, WindowFlags(options)), m_input(Service<InputDevice>()) {
    // The input device joins the mouse and touches itself, so SDL must not report either as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    SDL_GL_SetSwapInterval(1);
    // Only the developer tools listen to a joystick, and looking for one is slow.
    if (options.isDeveloper) {
        m_joysticks.emplace(SDL_INIT_JOYSTICK);
    }
    // The window may open at another size than the options ask for, as in full screen.
    FollowSize();
}

Window::News Window::PollEvents() {
    int width = 0;
    int height = 0;
    News news;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        const auto isWindowEvent = [&event](SDL_WindowEventID id) {
            return event.type == SDL_WINDOWEVENT && event.window.event == id;
        };
        if (event.type == SDL_QUIT) {
            news.wasClosed = true;
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND || isWindowEvent(SDL_WINDOWEVENT_MINIMIZED)) {
            news.isPaused = true;
            // Called in the midst of the queue, so that input from before the pause has already
            // been reported and later input follows it.
            Service<InputDevice>().Interrupt();
        } else if (event.type == SDL_APP_DIDENTERFOREGROUND || isWindowEvent(SDL_WINDOWEVENT_RESTORED)) {
            // When the window goes away and returns within one call, the last event wins and the
            // caller sees no pause.
            news.isPaused = false;
        } else if (isWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)) {
            FollowSize();
        } else if (event.type == SDL_JOYDEVICEADDED && event.jdevice.which == 0) {
            SDL_JoystickOpen(0); // Closed with its subsystem.
        } else {
            // Window units, as mouse events use: a window 800 units wide may have 1600 pixels on a
            // dense display.
            SDL_GetWindowSize(m_context.Surface(), &width, &height);
            m_input.Report(event, {width, height});
        }
    }
    return news;
}

void Window::Present() {
    if ((SDL_GetWindowFlags(m_context.Surface()) & SDL_WINDOW_MINIMIZED) == 0) {
        m_renderer.Draw();
        SDL_GL_SwapWindow(m_context.Surface());
        // The exchange stores the new size and answers the former one, which starts at zero, so
        // the first frame is logged too.
        if (std::exchange(m_shownSize, Screen::Size()) != Screen::Size()) {
            Log::Info("Showing {0}x{1}", Screen::Width(), Screen::Height());
        }
    }
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const bool isKnown = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_context.Surface()), &mode) == 0;
    // SDL gives a rate of 0 when the display does not tell.
    return isKnown && mode.refresh_rate > 0 ? mode.refresh_rate : FALLBACK_REFRESH_RATE;
}

void Window::FollowSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_context.Surface(), &width, &height);
    Screen::Resize(width, height);
}

} // namespace Engine

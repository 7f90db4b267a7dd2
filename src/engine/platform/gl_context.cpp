/*
 * Opens an SDL window with an OpenGL ES context, either hidden on the offscreen driver or for the
 * player to see. Both constructors start video first and then share Open, which throws unless
 * window and context were both made.
 */
#include "engine/platform/gl_context.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/input/screen.h"

namespace Engine {
namespace {

constexpr int DEPTH_BITS = 24;
constexpr int COLOR_BITS = 8;

SdlSubsystem StartOffscreenVideo() {
    // SDL picks its driver when video starts, so the hint must come before; the override priority
    // beats one set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return SdlSubsystem(SDL_INIT_VIDEO);
}

} // namespace

GlContext::GlContext() : m_video(StartOffscreenVideo()) {
    Open("", Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT, SDL_WINDOW_HIDDEN);
}

GlContext::GlContext(const std::string& title, int width, int height, uint32_t windowFlags) : m_video(SDL_INIT_VIDEO) {
    // SDL falls back on this driver when it finds no display, and the game would run where nobody can see it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        // A driver named by hint or environment variable was asked for, and is let through.
        throw std::runtime_error("There is no display to open a window on.");
    }
    Open(title, width, height, windowFlags);
}

void GlContext::Open(const std::string& title, int width, int height, uint32_t windowFlags) {
    // SDL wants these attributes set before the window is created, as they decide its pixel
    // format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DEPTH_BITS);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, COLOR_BITS);
    }

    m_surface = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  windowFlags | SDL_WINDOW_OPENGL),
                 SDL_DestroyWindow};
    if (m_surface) {
        m_context = {SDL_GL_CreateContext(m_surface.get()), SDL_GL_DeleteContext};
    }
    // The context also stays empty when there is no window, so this one test covers both failures.
    if (!m_context) {
        throw std::runtime_error(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
    }
}

} // namespace Engine

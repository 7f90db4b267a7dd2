#pragma once

#include <memory>
#include <string>

#include "engine/platform/sdl_subsystem.h"

struct SDL_Window;

namespace Engine {

/// A surface of SDL's with an OpenGL ES 3.0 context, which is current on this thread for as long as it lives.
/// Throws `std::runtime_error` when the system cannot give one.
class GlContext {
public:
    /// A context that needs no display and shows nothing, for drawing into memory.
    GlContext();
    /// The context of a new window; `windowFlags` are SDL's.
    GlContext(const std::string& title, int width, int height, uint32_t windowFlags);

    SDL_Window* Surface() const { return m_surface.get(); }

private:
    void Open(const std::string& title, int width, int height, uint32_t windowFlags);

    SdlSubsystem m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_surface{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> m_context{nullptr, nullptr};
};

} // namespace Engine

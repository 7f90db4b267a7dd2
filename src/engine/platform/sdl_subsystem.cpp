/*
 * Ties one SDL subsystem to an object's life, and shuts SDL down altogether once no subsystem is
 * left.
 */
#include "engine/platform/sdl_subsystem.h"

#include <stdexcept>

#include <SDL.h>

namespace Engine {

SdlSubsystem::SdlSubsystem(uint32_t flag) : m_flag(flag) {
    // Set before the start, or SDL would catch SIGINT and SIGTERM itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(flag) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(m_flag);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

} // namespace Engine

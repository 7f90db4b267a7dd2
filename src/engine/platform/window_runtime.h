#pragma once

#include <optional>

#include "engine/platform/audio_output.h"
#include "engine/platform/runtime.h"
#include "engine/platform/window.h"

namespace Engine {

/// The engine as a player meets it: in a window, with sound, by the wall clock. Without a sound card it plays silently.
class WindowRuntime : public Runtime {
public:
    /// Throws `std::runtime_error` when the window cannot be opened.
    WindowRuntime(const Program& program, const LaunchOptions& options);

    /// Plays from the first scene until the game quits, its window is closed or a signal comes. Answers the exit
    /// status.
    int Run();

private:
    void OpenSoundCard();
    void RunFrame(float seconds);

    Window m_window;
    std::optional<SoundCard> m_soundCard;
    SilentOutput m_silentOutput;
    bool m_isPaused = false;
};

} // namespace Engine

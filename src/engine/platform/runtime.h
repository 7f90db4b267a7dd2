#pragma once

#include <memory>
#include <string>

#include "engine/platform/launch_options.h"
#include "engine/platform/log_file.h"
#include "engine/platform/quit_signals.h"
#include "engine/scene/world.h"

namespace Engine {

/// What a game tells the engine about itself.
struct Program {
    /// Names the data folder and the log file.
    std::string name;
    std::string title;
    std::string firstScene;
    /// The kind of component in the first scene that brings the game up. A first scene without one, say a file cut
    /// short, would show nothing for ever, so the program quits instead. Empty: any first scene will do.
    std::string starter;
};

/// One whole running engine: a world with its content, data folder, log file and input. `WindowRuntime` and
/// `HeadlessRuntime` add the devices. Only one exists at a time, and nothing of it outlives it.
class Runtime {
public:
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Loads the first scene. When that fails, or the scene lacks the starter, the program quits with status 1.
    void Start();
    /// Whether the game, or a signal, has asked for the end.
    bool IsQuitting() const;
    /// Tells the game that it ends, the first time, and answers the exit status. No frame may follow.
    int Quit();

protected:
    enum class Form { Window, Headless };

    /// Throws `std::runtime_error` when there is no data folder.
    Runtime(Program program, const LaunchOptions& options, Form form);
    ~Runtime();

    World& TheWorld() { return m_world; }

private:
    /// Sets how the allocator keeps memory. It comes first, since some settings bind only before a second thread
    /// allocates.
    struct AllocatorSettings {
        AllocatorSettings();
    };

    AllocatorSettings m_allocatorSettings;
    Program m_program;
    QuitSignals m_signals;
    World m_world;
    LogFile m_logFile;
    bool m_hasQuit = false;
};

} // namespace Engine

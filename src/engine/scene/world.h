#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/services.h"
#include "engine/flow/stream.h"

namespace Engine {

/// The points of a frame, in order, at which an engine module can do work that belongs to no component.
enum class FramePhase {
    /// Before anything else.
    Input,
    /// After the last hook of the components: every pose is final.
    Prepare,
    /// Drawing, and committing the frame's sound.
    Present,
    Count
};

Stream<> OnPhase(FramePhase phase);

struct WorldOptions {
    /// Later folders are laid over earlier ones.
    std::vector<std::filesystem::path> contentFolders;
    /// Makes runs repeatable; a window leaves it off so that no frame waits for a file.
    bool loadsTakeFixedFrames = true;
};

/// One running engine without its devices: its services, its scenes and the order of a frame. Destroying it destroys
/// the scenes and then the services, and leaves nothing behind.
class World {
public:
    explicit World(const WorldOptions& options = {});
    ~World();

    /// Runs one frame that lasts `seconds`.
    void Step(float seconds);
    /// Tells the components that the application is about to end. Everything is still in place.
    void NotifyQuit();
    /// Tells them that it has gone to the background, or come back.
    void NotifyPause(bool isPaused);

private:
    Services m_services;
};

} // namespace Engine

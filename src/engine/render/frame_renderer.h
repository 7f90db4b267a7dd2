#pragma once

#include <memory>

#include "engine/render/image.h"

namespace Engine {

/// Draws what the cameras see, at the size of the Screen. This is the only way into OpenGL: all else in the module
/// works without a context, and drawing a frame or leaving it undrawn changes nothing in the game.
///
/// The platform owns it. An OpenGL ES 3.0 context must be current from its construction to its destruction. A shader
/// that the driver refuses throws std::runtime_error.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    /// Into the window's back buffer, which needs a depth buffer and no multisampling. The caller swaps.
    void Draw();

    /// Into memory, leaving the window alone.
    Image Capture();

private:
    class Pipeline;
    std::unique_ptr<Pipeline> m_pipeline;
};

} // namespace Engine

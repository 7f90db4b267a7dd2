#pragma once

#include <memory>
#include <span>

#include "engine/platform/audio_output.h"
#include "engine/platform/gl_context.h"
#include "engine/platform/runtime.h"
#include "engine/render/frame_renderer.h"

namespace Engine {

/// An engine without a window or a sound card, whose caller says when a frame passes and how long it lasts. The same
/// frames, input and seed give the same run. Nothing is drawn, and OpenGL is not touched, until a picture is asked for.
class HeadlessRuntime : public Runtime {
public:
    HeadlessRuntime(Program program, const LaunchOptions& options);

    /// Runs one frame, and answers its sound as interleaved stereo samples, which are valid until the next.
    std::span<const float> Step(float seconds);
    /// Draws the present state. Throws `std::runtime_error` when the system has no OpenGL.
    Image Capture();

private:
    struct Easel {
        GlContext context;
        FrameRenderer renderer;
    };

    SilentOutput m_sound;
    std::unique_ptr<Easel> m_easel;
};

} // namespace Engine

/*
 * Steps the world by the caller's time and pulls the matching length of sound.
 */
#include "engine/platform/headless_runtime.h"

#include "engine/audio/mixer.h"

namespace Engine {

HeadlessRuntime::HeadlessRuntime(Program program, const LaunchOptions& options)
    : Runtime(std::move(program), options, Form::Headless), m_sound(Service<Mixer>()) {}

std::span<const float> HeadlessRuntime::Step(float seconds) {
    TheWorld().Step(seconds);
    return m_sound.Pull(seconds);
}

Image HeadlessRuntime::Capture() {
    // The context and renderer are made at the first capture and kept for later ones.
    if (!m_easel) {
        m_easel = std::make_unique<Easel>();
    }
    return m_easel->renderer.Capture();
}

} // namespace Engine

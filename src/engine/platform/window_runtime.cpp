#include "engine/platform/window_runtime.h"

#include <algorithm>
#include <random>

#include "engine/audio/mixer.h"
#include "engine/base/random.h"
#include "engine/platform/application.h"
#include "engine/platform/frame_pacer.h"

namespace Engine {
namespace {

/// After a hitch the game falls behind the wall clock rather than leaping over what the player should have seen.
constexpr float LONGEST_FRAME_SECONDS = 1.0f / 3;

} // namespace

WindowRuntime::WindowRuntime(const Program& program, const LaunchOptions& options)
    : Runtime(program, options, Form::Window), m_window(program.title, options), m_silentOutput(Service<Mixer>()) {
    Random::Seed(std::random_device()());
}

int WindowRuntime::Run() {
    Start();
    const Owner run;
    OnPhase(FramePhase::Present).Subscribe(run, [this] { m_window.Present(); });
    // Looking for a sound card is slow, so the window gets its first picture before that.
    RunFrame(0);
    OpenSoundCard();

    FramePacer pacer;
    while (!IsQuitting()) {
        const int target = Application::TargetFrameRate();
        const float elapsed = pacer.WaitForNextFrame(target > 0 ? target : m_window.RefreshRate());
        const float seconds = std::min(elapsed, LONGEST_FRAME_SECONDS);
        RunFrame(seconds);
        if (!m_soundCard) {
            m_silentOutput.Pull(seconds);
        }
    }
    return Quit();
}

void WindowRuntime::OpenSoundCard() {
    try {
        m_soundCard.emplace(Service<Mixer>());
    } catch (const std::runtime_error& error) {
        Log::Warning("Playing without sound: {0}", error.what());
    }
}

void WindowRuntime::RunFrame(float seconds) {
    const Window::News news = m_window.PollEvents();
    if (news.wasClosed) {
        Application::Quit();
        return;
    }
    if (news.isPaused.value_or(m_isPaused) != m_isPaused) {
        m_isPaused = !m_isPaused;
        TheWorld().NotifyPause(m_isPaused);
    }

    TheWorld().Step(seconds);
}

} // namespace Engine

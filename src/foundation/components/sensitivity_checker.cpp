/*
 * Detects when the camera has stopped turning. Each update adds one angle to a sliding window,
 * while a routine started on enabling looks at the window every two seconds, once it is nearly
 * full. A low spread calls the pause action and empties the window.
 */
#include "foundation/components/sensitivity_checker.h"

#include <numeric>

#include "engine/platform/application.h"
#include "engine/render/camera.h"

namespace Halvern::Quorrin {

ENGINE_COMPONENT(SensitivityChecker);

namespace {

constexpr float SETTLING_SECONDS = 1.0f;
constexpr float CHECK_INTERVAL_SECONDS = 2.0f;
constexpr float SAMPLES_PER_DEGREE = 100.0f;

// A plain sum, which grows with the number of samples: 100, 102 and 104 give 4 + 0 + 4 = 8. The
// samples must not be empty, as the mean divides by their count.
double SumOfSquaredDeviations(const std::deque<float>& samples) {
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    return std::accumulate(samples.begin(), samples.end(), 0.0,
                           [mean](double sum, float sample) { return sum + (sample - mean) * (sample - mean); });
}

} // namespace

void SensitivityChecker::Describe(Engine::Fields& fields) {
    fields("currentAxis", currentAxis)("m_secondsToCount", m_secondsToCount)("m_sensitivity", m_sensitivity);
    fields("m_mainCamera", m_mainCamera);
}

void SensitivityChecker::OnEnable() {
    if (const Ref<Engine::Camera> camera = Engine::Camera::Main(); camera && !m_mainCamera) {
        m_mainCamera = camera->Object();
    }
    if (!m_mainCamera) {
        Log::Error("シーンにメインカメラが存在しません");
        Destroy();
        return;
    }
    const int targetRate = Engine::Application::TargetFrameRate();
    // A negative target gives no usable rate, so the default takes its place; over 6 seconds that
    // makes a window of 360 samples.
    m_frameRate = targetRate < 0 ? DEFAULT_FPS : targetRate;
    m_checking = Engine::StartRoutine(*this, CheckRegularly());
}

void SensitivityChecker::Update() {
    if (!m_mainCamera) {
        return;
    }
    // Keeps a stored value outside the enum from indexing past the three angles.
    const int axis = Engine::ToInt(std::clamp(currentAxis, CalclateAXIS::X, CalclateAXIS::Z));
    m_chachedEulerAngles.push_back(m_mainCamera->EulerAngles()[axis] * SAMPLES_PER_DEGREE);
    if (std::ssize(m_chachedEulerAngles) > WindowSamples()) {
        m_chachedEulerAngles.pop_front();
    }
}

Routine SensitivityChecker::CheckRegularly() {
    co_await Engine::WaitSeconds(SETTLING_SECONDS);
    while (true) {
        co_await Engine::WaitSeconds(CHECK_INTERVAL_SECONDS);
        // The window is counted in samples, not time: 360 of them take 12 seconds if only 30
        // frames a second are reached.
        const bool isNearlyFull = std::ssize(m_chachedEulerAngles) >= WindowSamples() - 1;
        if (isNearlyFull) {
            Check();
        }
    }
}

void SensitivityChecker::Check() {
    // Divided by seconds and not by samples, so the limit's meaning shifts with the frame rate.
    m_latestValue = static_cast<float>(SumOfSquaredDeviations(m_chachedEulerAngles) / m_secondsToCount);
    Log::Info("キャッシュされてる分散値は:{0}", m_latestValue);
    if (m_latestValue < m_sensitivity) {
        Log::Info("停止を検出");
        if (OnPausedAction) {
            OnPausedAction();
        }
        m_chachedEulerAngles.clear();
    }
}

} // namespace Halvern::Quorrin

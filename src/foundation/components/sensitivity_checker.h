#pragma once

#include <deque>

#include "foundation/engine_types.h"

namespace Halvern::Quorrin {

/// Reports when the head has held still, judging by how little the camera's angle on one axis has varied over the last
/// seconds. Without a camera it logs an error and removes itself.
class SensitivityChecker : public Engine::Component {
public:
    ENGINE_NESTED_ENUM(CalclateAXIS, X, Y, Z);

    void Describe(Engine::Fields& fields) override;

    /// The spread that was measured last.
    float LatestValue() const { return m_latestValue; }

    /// Called on stillness. The next report needs a whole new window of samples.
    std::function<void()> OnPausedAction;

private:
    static constexpr int DEFAULT_FPS = 60;

    void OnEnable() override;
    void OnDisable() override { m_checking.Dispose(); }
    void Update() override;

    Routine CheckRegularly();
    void Check();
    std::ptrdiff_t WindowSamples() const { return std::ptrdiff_t{m_frameRate} * m_secondsToCount; }

    CalclateAXIS currentAxis = CalclateAXIS::X;
    float m_latestValue = 1000.0f;
    int m_secondsToCount = 6;
    /// The spread below which the head counts as still.
    float m_sensitivity = 700.0f;
    Ref<GameObject> m_mainCamera;
    /// In hundredths of a degree, oldest first.
    std::deque<float> m_chachedEulerAngles;
    int m_frameRate = DEFAULT_FPS;
    RoutineHandle m_checking;
};

} // namespace Halvern::Quorrin

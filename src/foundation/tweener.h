#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "foundation/timer.h"

namespace Halvern {

/// Moves a value from a start to a target over a duration, then runs its one-shot end actions.
///
/// Its owner creates it once, steps it every frame and reuses it run after run. End actions belong to the
/// tweener, not to a run: those of a run that was restarted before its end run when the new one ends. An action
/// may start, extend or dispose of the tweener that runs it; disposing also drops the actions of its own batch that
/// have not run yet. Each action runs at most once.
template <class T>
class Tweener {
public:
    using TweenMethod = std::function<T(const T& start, const T& end, float amount)>;
    using EndAction = std::function<void()>;

    /// Interpolates in a straight line.
    Tweener() : Tweener([](const T& start, const T& end, float amount) { return Engine::Lerp(start, end, amount); }) {}

    explicit Tweener(TweenMethod tweenMethod, const T& initialValue = T{})
        : m_lerpFunction(std::move(tweenMethod)),
          m_currentValue(initialValue),
          m_start(initialValue),
          m_target(initialValue) {
        m_onTweenEndActions.reserve(USUAL_ACTION_COUNT);
        m_spareActions.reserve(USUAL_ACTION_COUNT);
    }

    /// Begins a run. With a duration of 0 or less it also ends, end actions included, inside this call.
    void Start(T start, T end, float duration, EndAction onTweenEndMethod = {}) {
        m_start = std::move(start);
        m_target = std::move(end);
        m_timer.SetDuration(duration, true);
        m_currentValue = m_start;
        AddAction(std::move(onTweenEndMethod));
        if (duration > 0.0f) {
            m_isActive = true;
        } else {
            Finish();
        }
    }

    /// Plays the last run backwards over the same duration.
    void StartReverse(EndAction onTweenEndMethod = {}) {
        Start(m_target, m_start, m_timer.Duration(), std::move(onTweenEndMethod));
    }

    /// One step of the run; nothing while inactive.
    void Update(float delta) {
        if (!m_isActive) {
            return;
        }
        m_timer.Update(delta);
        if (m_timer.IsTimeUp()) {
            Finish();
        }
        m_currentValue = m_lerpFunction(m_start, m_target, m_timer.Rate());
    }

    /// Queues an action for the end of the present run, or of the next one. An empty action is ignored.
    void AddAction(EndAction action) {
        if (action) {
            m_onTweenEndActions.push_back(std::move(action));
        }
    }

    /// Ends the run where it stands and drops the queued end actions without running them, those still waiting
    /// behind a running action included.
    void Dispose() {
        m_isActive = false;
        m_onTweenEndActions.clear();
        ++m_disposals;
    }

    bool IsActive() const { return m_isActive; }
    const T& CurrentValue() const { return m_currentValue; }
    const T& StartValue() const { return m_start; }
    const T& TargetValue() const { return m_target; }
    float Duration() const { return m_timer.Duration(); }
    float RemainingTime() const { return m_timer.RemainingTime(); }

    /// A run in progress overwrites the value at its next step.
    void SetCurrentValue(const T& value) { m_currentValue = value; }
    /// The value follows at the next step.
    void SetCurrentRate(float rate) { m_timer.SetRate(rate); }
    /// Restarts the clock with a new length; the values and the active flag stay.
    void SetDuration(float duration) {
        m_timer.SetDuration(std::clamp(duration, 0.0f, std::numeric_limits<float>::max()), true);
    }

private:
    static constexpr std::size_t USUAL_ACTION_COUNT = 10;

    void Finish() {
        m_isActive = false;
        m_currentValue = m_target;

        // The actions leave the queue before they run, so that they can queue others or end another run. The two
        // lists trade places, which keeps their storage.
        std::vector<EndAction> due = std::exchange(m_onTweenEndActions, std::exchange(m_spareActions, {}));
        const unsigned disposalsBefore = m_disposals;
        for (const EndAction& action : due) {
            action();
            if (m_disposals != disposalsBefore) {
                break;
            }
        }
        due.clear();
        m_spareActions = std::move(due);
    }

    TweenMethod m_lerpFunction;
    std::vector<EndAction> m_onTweenEndActions;
    std::vector<EndAction> m_spareActions;
    T m_currentValue;
    T m_start;
    T m_target;
    Timer m_timer;
    bool m_isActive = false;
    // Counts the calls of Dispose, so that a batch of end actions sees one made by any of its actions.
    unsigned m_disposals = 0;
};

} // namespace Halvern

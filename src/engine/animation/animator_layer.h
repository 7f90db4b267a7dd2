#pragma once

#include <span>

#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"

namespace Engine {

/// The values of an animator's parameters. Within one step each layer may use a trigger once; it is cleared when the
/// step ends, so that one trigger can start something on several layers.
class AnimatorParameters {
public:
    explicit AnimatorParameters(std::span<const AnimatorController::Parameter> parameters);

    int Get(size_t parameter) const { return m_slots[parameter].value; }
    void Set(size_t parameter, int value) { m_slots[parameter].value = value; }
    bool IsTrigger(size_t parameter) const { return m_slots[parameter].isTrigger; }

    /// False for a trigger that the current layer has used.
    bool Holds(const AnimatorController::Condition& condition) const;
    /// Does nothing unless it is a trigger.
    void Use(size_t parameter);
    void EndLayer();
    void EndStep();

private:
    struct Slot {
        bool isTrigger = false;
        int value = 0;
        bool isUsedByLayer = false;
        bool isUsedInStep = false;
    };

    std::vector<Slot> m_slots;
};

/// One running state machine of an `Animator`. The controller and the clips must outlive it.
class AnimatorLayer {
public:
    struct State {
        std::string_view name;
        BoundClip motion;
        std::optional<int> number;
        float speed = 1.0f;
        bool loops = false;
    };

    /// `states` are those of `rules` in their order, and any number of further ones.
    AnimatorLayer(const AnimatorController::Layer& rules, std::vector<State> states);

    const State* FindState(std::string_view name) const;
    const State& CurrentState() const { return m_states[m_playbacks.back().state]; }
    double NormalizedTime() const;

    /// Cuts to one of this layer's states.
    void Play(const State& state, float normalizedTime);
    void Restart() { Play(m_states.front(), 0.0f); }
    /// Takes every transition that falls into the next `seconds`, and adds the events that it passes to `calls`.
    void Advance(double seconds, AnimatorParameters& parameters, std::vector<const ActionCall*>& calls);
    /// Lays this layer over `pose`.
    void Sample(const Rig& rig, Pose& pose);

private:
    struct Playback {
        size_t state = 0;
        float fadeSeconds = 0.0f;
        /// In the clip's time, and running on past its end.
        double time = 0.0;
        /// The events up to this time have been reported.
        double reportedTime = 0.0;
        double age = 0.0;
    };

    void Enter(size_t state, float fadeSeconds, double time = 0.0);
    bool TakeChoice(AnimatorParameters& parameters);
    bool TakeTransition(AnimatorParameters& parameters);
    bool IsOpen(const AnimatorController::Transition& transition, const AnimatorParameters& parameters) const;
    /// Plays until `seconds` are over or the clip ends, whichever comes first, and answers how long that was.
    double PlayOn(double seconds);
    void ReportEvents(std::vector<const ActionCall*>& calls);
    void SampleOne(const Playback& playback, Pose& pose) const;

    const AnimatorController::Layer* m_rules;
    std::vector<State> m_states;
    /// The last is the current state; each is fading in over those before it.
    std::vector<Playback> m_playbacks;
    Pose m_below;
    Pose m_incoming;
};

} // namespace Engine

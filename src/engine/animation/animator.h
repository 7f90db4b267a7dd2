#pragma once

#include "engine/animation/animator_layer.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays clips on its object and those under it, by the rules of a controller. While it is enabled the engine steps it
/// after the updates; `Step` does the same by hand at any time. Its states, parameters and triggers, and the pose it
/// wrote last, all survive disabling and deactivation.
///
/// A parameter or state that the controller lacks is logged and changes nothing.
class Animator : public Component {
public:
    static constexpr int NO_LAYER = -1;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter);
    void SetBool(std::string_view parameter, bool value);
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view parameter);

    /// `NO_LAYER` when there is none of that name.
    int LayerIndex(std::string_view name) const;
    /// The state that the layer is in, or is fading into. Empty for a layer that does not exist.
    std::string_view StateName(int layer = 0);
    /// How far that state has played: 1 at the end of its clip, and counting on from there.
    float NormalizedTime(int layer = 0);

    /// Cuts to a state, also when it is the current one. The pose follows at the next step.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    /// Puts every layer at the start of its first state.
    void Restart();
    /// Advances through every transition that falls into `seconds`, writes the pose and then makes the calls of the
    /// events that it passed.
    void Step(float seconds);

    /// Scales the time of every step; 0 holds the pose.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

private:
    using Kind = AnimatorController::ParameterKind;

    /// What is built from the controller on first use.
    struct Machine {
        AnimatorParameters parameters;
        Rig rig;
        std::vector<AnimatorLayer> layers;
        Pose pose;
    };

    void Animate() override;

    std::optional<size_t> FindParameter(std::string_view name, Kind kind) const;
    int GetParameter(std::string_view name, Kind kind);
    void SetParameter(std::string_view name, Kind kind, int value);
    AnimatorLayer* FindLayer(int layer);

    Machine& Running();
    std::vector<AnimatorLayer::State> BindStates(const AnimatorController::Layer& rules, Rig& rig) const;
    const AnimationClip& ClipOf(const AnimatorController::State& state) const;

    std::shared_ptr<AnimatorController> m_controller;
    std::vector<std::shared_ptr<ClipSet>> m_clipSets;
    float m_speed = 1.0f;
    std::optional<Machine> m_machine;
};

} // namespace Engine

/*
 * Runs a controller's layers on an object. The parameters, the rig and the layers are built
 * together on first use by `Running`, through which the parameter and state calls also pass, so
 * these work before the first step. A step lets the layers advance and sample in order into one
 * shared pose, writes that pose to the object and finally makes the calls of the events passed.
 * Parameters and layers are addressed by their index in the controller.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

// Lives as long as the program, because `ClipOf` hands out a reference to it.
const AnimationClip EMPTY_CLIP;

} // namespace

ENGINE_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
    fields("m_controller", m_controller)("m_clipSets", m_clipSets)("m_speed", m_speed);
}

void Animator::DescribeActions(Actions& actions) {
    actions("SetTrigger", &Animator::SetTrigger)("Restart", &Animator::Restart);
}

void Animator::SetInteger(std::string_view parameter, int value) {
    SetParameter(parameter, Kind::Int, value);
}

int Animator::GetInteger(std::string_view parameter) {
    return GetParameter(parameter, Kind::Int);
}

void Animator::SetBool(std::string_view parameter, bool value) {
    SetParameter(parameter, Kind::Bool, value);
}

// A trigger is a flag and not a count: set twice before a transition uses it, it still fires once.
void Animator::SetTrigger(std::string_view parameter) {
    SetParameter(parameter, Kind::Trigger, 1);
}

// Asks the controller and not the running layers, so it builds nothing. The index fits both, since
// `Running` adds the layers in the controller's order.
int Animator::LayerIndex(std::string_view name) const {
    if (!m_controller) {
        return NO_LAYER;
    }
    const auto& layers = m_controller->Layers();
    const auto layer = std::ranges::find(layers, name, &AnimatorController::Layer::name);
    return layer != layers.end() ? static_cast<int>(layer - layers.begin()) : NO_LAYER;
}

std::string_view Animator::StateName(int layer) {
    const AnimatorLayer* found = FindLayer(layer);
    return found ? found->CurrentState().name : std::string_view();
}

float Animator::NormalizedTime(int layer) {
    const AnimatorLayer* found = FindLayer(layer);
    return found ? static_cast<float>(found->NormalizedTime()) : 0.0f;
}

// A layer out of range ends in the same warning as an unknown state. A negative time starts at 0.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    AnimatorLayer* machine = FindLayer(layer);
    if (const AnimatorLayer::State* found = machine ? machine->FindState(state) : nullptr) {
        machine->Play(*found, std::max(0.0f, normalizedTime));
    } else {
        Log::Warning("The animator of '{0}' has no state '{1}' on layer {2}.", Object().Path(), state, layer);
    }
}

// Parameters keep their values, and so do triggers that are still set.
void Animator::Restart() {
    std::ranges::for_each(Running().layers, &AnimatorLayer::Restart);
}

void Animator::Step(float seconds) {
    Machine& machine = Running();
    std::vector<const ActionCall*> calls;
    // Starting from the rest pose keeps a property that no current clip moves from holding on to
    // the last step's value.
    machine.pose = machine.rig.RestPose();
    for (AnimatorLayer& layer : machine.layers) {
        // Time never runs backwards: 0.5 seconds at speed 2 advance a layer by 1, while a negative
        // speed advances it by 0.
        layer.Advance(std::max(0.0f, seconds * m_speed), machine.parameters, calls);
        layer.Sample(machine.rig, machine.pose);
    }
    machine.parameters.EndStep();
    machine.rig.Apply(machine.pose);
    // The calls come last because they may reach back into this animator. A trigger set by one of
    // them is then safe from `EndStep` and waits for the next step, and no layer is being walked
    // when a state changes.
    for (const ActionCall* call : calls) {
        call->MakeOn(Object());
    }
}

void Animator::Animate() {
    Step(Time::Delta());
}

std::optional<size_t> Animator::FindParameter(std::string_view name, Kind kind) const {
    const std::optional<size_t> parameter = m_controller ? m_controller->FindParameter(name, kind) : std::nullopt;
    if (!parameter) {
        Log::Warning("The animator of '{0}' has no parameter '{1}' of that kind.", Object().Path(), name);
    }
    return parameter;
}

int Animator::GetParameter(std::string_view name, Kind kind) {
    const std::optional<size_t> parameter = FindParameter(name, kind);
    return parameter ? Running().parameters.Get(*parameter) : 0;
}

void Animator::SetParameter(std::string_view name, Kind kind, int value) {
    if (const std::optional<size_t> parameter = FindParameter(name, kind)) {
        Running().parameters.Set(*parameter, value);
    }
}

AnimatorLayer* Animator::FindLayer(int layer) {
    std::vector<AnimatorLayer>& layers = Running().layers;
    return layer >= 0 && layer < std::ssize(layers) ? &layers[layer] : nullptr;
}

// Layers keep a pointer to their rules inside the controller, so `m_controller` has to stay alive
// as long as the machine. Without a controller the machine has no layers, and lookups find
// nothing.
Animator::Machine& Animator::Running() {
    if (!m_machine) {
        m_machine = {AnimatorParameters({}), {}, {}, {}};
        if (m_controller) {
            m_machine->parameters = AnimatorParameters(m_controller->Parameters());
            for (const AnimatorController::Layer& rules : m_controller->Layers()) {
                // All layers bind to the same rig, which lets them write into one pose.
                m_machine->layers.emplace_back(rules, BindStates(rules, m_machine->rig));
            }
        }
    }
    return *m_machine;
}

// The controller's states come first and in order, because transitions refer to them by index.
// Matching clips from the sets follow, numbered on from the highest number: after states 0 and 4
// they get 5, 6 and so on; with no numbers at all they start at 0.
std::vector<AnimatorLayer::State> Animator::BindStates(const AnimatorController::Layer& rules, Rig& rig) const {
    std::vector<AnimatorLayer::State> states;
    std::int64_t lastNumber = -1;
    for (const AnimatorController::State& state : rules.states) {
        states.push_back({state.name, rig.Bind(ClipOf(state), Object()), state.number, state.speed, state.loops});
        lastNumber = std::max<std::int64_t>(lastNumber, state.number.value_or(-1));
    }
    // An empty ending has to stop here, since every name ends with an empty string and all clips
    // would become states.
    if (!rules.choice || rules.choice->clipEnding.empty()) {
        return states;
    }
    for (const std::shared_ptr<ClipSet>& set : m_clipSets) {
        for (const AnimationClip& clip : set ? std::span(set->Clips()) : std::span<const AnimationClip>()) {
            if (clip.name.ends_with(rules.choice->clipEnding)) {
                states.push_back({clip.name, rig.Bind(clip, Object()), static_cast<int>(++lastNumber)});
            }
        }
    }
    return states;
}

// The state's own clip wins, then the first set that has the name. A state that names no clip is
// looked up by its own name, and finding none is no error; a named clip that is missing is logged.
// Both then play the empty clip.
const AnimationClip& Animator::ClipOf(const AnimatorController::State& state) const {
    if (state.ownClip) {
        return *state.ownClip;
    }
    for (const std::shared_ptr<ClipSet>& set : m_clipSets) {
        if (const AnimationClip* clip = set ? set->Find(state.clipName.value_or(state.name)) : nullptr) {
            return *clip;
        }
    }
    if (state.clipName) {
        Log::Error("The animator of '{0}' has no clip '{1}'.", Object().Path(), *state.clipName);
    }
    return EMPTY_CLIP;
}

} // namespace Engine

/*
 * Reads a controller's document into rules that refer to states and parameters by index. Names are
 * resolved while reading, which dictates the order: parameters before layers, and within a layer
 * the fade and the states before the transitions. A name that leads nowhere is reported at its
 * node through `Expected`, which ends the reading. A document arrives either as a YAML asset or
 * written in place in a field.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

namespace Engine {
namespace {

using Kind = AnimatorController::ParameterKind;
using Layer = AnimatorController::Layer;
using State = AnimatorController::State;

// In the order of `ParameterKind`: `ReadKind` turns a position into a kind, and `ReadParameter` a
// kind into its name.
constexpr std::array<std::string_view, 3> KIND_NAMES{"int", "bool", "trigger"};

Kind ReadKind(const Node& node) {
    const auto name = std::ranges::find(KIND_NAMES, node.As<std::string>());
    if (name == KIND_NAMES.end()) {
        node.Expected("int, bool or trigger");
    }
    return static_cast<Kind>(name - KIND_NAMES.begin());
}

// A transition falls back to the fade of its layer, and a layer to 0, which is a cut. A written
// fade of 0 still overrides the layer's.
float ReadFade(const Node& node, float fallback) {
    const Node* fade = node.Find("fade");
    return fade ? ParseSeconds(*fade) : fallback;
}

State ReadState(const Node& node) {
    node.AllowKeys({"clip", "length", "curves", "events", "loop", "speed", "next", "number"});
    State state;
    state.name = node.Key();
    state.loops = node.Get("loop", false);
    state.speed = node.Get("speed", 1.0f);
    // The layer divides by the speed to find the time left in a clip, so 0 must not get through,
    // and a negative speed would never reach the end.
    if (state.speed <= 0.0f) {
        node["speed"].Expected("a speed above 0");
    }
    if (const Node* number = node.Find("number")) {
        state.number = number->As<int>();
    }
    // A named clip takes precedence over one written in the state. With neither, both members stay
    // empty and the animator searches by the state's name.
    if (const Node* clip = node.Find("clip")) {
        state.clipName = clip->As<std::string>();
    } else if (node.Find("length") || node.Find("curves") || node.Find("events")) {
        state.ownClip = AnimationClip::Read(state.name, node);
    }
    return state;
}

// The states of the layer have to be complete by now, since a name may refer to a later one. Of
// two states with the same name the first is meant.
size_t ReadStateName(const Node& name, const Layer& layer) {
    const auto state = std::ranges::find(layer.states, name.As<std::string>(), &State::name);
    if (state == layer.states.end()) {
        name.Expected("a state of this layer");
    }
    return state - layer.states.begin();
}

std::vector<size_t> ReadStateNames(const Node& names, const Layer& layer) {
    if (!names.IsList()) {
        return {ReadStateName(names, layer)};
    }
    std::vector<size_t> states;
    for (const Node& name : names.Items()) {
        states.push_back(ReadStateName(name, layer));
    }
    return states;
}

// Turns "next" into an ordinary transition without conditions that waits for the end of the clip.
// If state 1 has "next" naming state 0, the result goes from {1} to 0 with the layer's fade.
void AddFollowUps(const Node& states, Layer& layer) {
    for (size_t index = 0; index < layer.states.size(); ++index) {
        // Entries and states share their indices, because `ReadLayer` made one state from each
        // entry in order.
        if (const Node* next = states.Entries()[index].Find("next")) {
            layer.transitions.push_back({{index}, ReadStateName(*next, layer), {}, layer.fadeSeconds, true});
        }
    }
}

const AssetRegistration<AnimatorController> CONTROLLERS({".yaml"}, [](const AssetSource& source) {
    return std::make_shared<AnimatorController>(source.ReadYaml());
});

} // namespace

AnimatorController::AnimatorController(const Node& document) {
    document.AllowKeys({"parameters", "layers"});
    // `ReadLayer` looks names up in `m_parameters`, so this loop has to finish first.
    if (const Node* parameters = document.Find("parameters")) {
        for (const Node& parameter : parameters->Entries()) {
            m_parameters.push_back({parameter.Key(), ReadKind(parameter)});
        }
    }
    for (const Node& layer : document["layers"].Entries()) {
        m_layers.push_back(ReadLayer(layer));
    }
}

// Looks at the first parameter of that name alone; if its kind differs, the result is empty.
std::optional<size_t> AnimatorController::FindParameter(std::string_view name, ParameterKind kind) const {
    const auto parameter = std::ranges::find(m_parameters, name, &Parameter::name);
    if (parameter == m_parameters.end() || parameter->kind != kind) {
        return {};
    }
    return parameter - m_parameters.begin();
}

AnimatorController::Layer AnimatorController::ReadLayer(const Node& node) const {
    node.AllowKeys({"states", "transitions", "choose", "fade"});
    Layer layer;
    layer.name = node.Key();
    layer.fadeSeconds = ReadFade(node, 0.0f);
    std::ranges::transform(node["states"].Entries(), std::back_inserter(layer.states), ReadState);
    // A running layer is always in some state and begins in the first, so it needs at least one.
    if (layer.states.empty()) {
        node["states"].Expected("at least one state");
    }
    if (const Node* transitions = node.Find("transitions")) {
        for (const Node& transition : transitions->Items()) {
            layer.transitions.push_back(ReadTransition(transition, layer));
        }
    }
    // Follow-ups go behind the written transitions. A layer takes the first one that is open, so a
    // written transition that is open at the end of the clip beats "next".
    AddFollowUps(node["states"], layer);
    if (const Node* choice = node.Find("choose")) {
        choice->AllowKeys({"on", "by", "ending"});
        // Without an ending the choice covers just the states written here, and no clips are
        // added.
        layer.choice = {ReadParameter((*choice)["on"], Kind::Trigger), ReadParameter((*choice)["by"], Kind::Int),
                        choice->Get<std::string>("ending", "")};
    }
    return layer;
}

AnimatorController::Transition AnimatorController::ReadTransition(const Node& node, const Layer& layer) const {
    node.AllowKeys({"from", "to", "when", "fade", "atEnd"});
    Transition transition;
    transition.to = ReadStateName(node["to"], layer);
    transition.fadeSeconds = ReadFade(node, layer.fadeSeconds);
    transition.waitsForEnd = node.Get("atEnd", false);
    // Without "from" the list stays empty, which stands for any state.
    if (const Node* from = node.Find("from")) {
        transition.from = ReadStateNames(*from, layer);
    }
    // A lone name is short for a trigger that has to be set; a map pairs parameters with the
    // values they must have. Without "when" nothing but "from" and "atEnd" holds the transition
    // back.
    if (const Node* when = node.Find("when"); when && when->IsScalar()) {
        transition.conditions.push_back({ReadParameter(*when, Kind::Trigger), 1});
    } else if (when) {
        for (const Node& condition : when->Entries()) {
            transition.conditions.push_back(ReadCondition(condition));
        }
    }
    return transition;
}

// An int is compared with the written number. For a bool or a trigger, true is stored as 1 and
// false as 0, matching how the animator stores them.
AnimatorController::Condition AnimatorController::ReadCondition(const Node& entry) const {
    const auto parameter = std::ranges::find(m_parameters, entry.Key(), &Parameter::name);
    if (parameter == m_parameters.end()) {
        entry.KeyNode().Expected("a parameter of this controller");
    }
    return {static_cast<size_t>(parameter - m_parameters.begin()),
            parameter->kind == Kind::Int ? entry.As<int>() : entry.As<bool>()};
}

size_t AnimatorController::ReadParameter(const Node& name, ParameterKind kind) const {
    const std::optional<size_t> parameter = FindParameter(name.As<std::string>(), kind);
    if (!parameter) {
        name.Expected("a parameter of the kind " + std::string(KIND_NAMES[ToInt(kind)]));
    }
    return *parameter;
}

// A map is read in place into a controller of this field's own, null clears the field, and
// anything else is loaded from the store as an address.
void FieldCodec<std::shared_ptr<AnimatorController>>::Read(std::shared_ptr<AnimatorController>& controller,
                                                           const Node& node, const FieldContext& context) {
    if (node.IsMap()) {
        controller = std::make_shared<AnimatorController>(node);
    } else {
        controller = node.IsNull() ? nullptr : context.Store().Load<AnimatorController>(node);
    }
}

} // namespace Engine

#pragma once

#include <optional>

#include "engine/animation/clip.h"

namespace Engine {

/// The rules that an `Animator` follows, as docs/formats/animation.md describes them. States and parameters refer to
/// each other by index, and every index has been checked. Reading throws `ContentError`.
class AnimatorController : public Asset {
public:
    enum class ParameterKind { Int, Bool, Trigger };

    struct Parameter {
        std::string name;
        ParameterKind kind;
    };

    struct State {
        std::string name;
        /// The clip that is written in the state; else the one to look for, which has to exist if it was named.
        std::optional<AnimationClip> ownClip;
        std::optional<std::string> clipName;
        std::optional<int> number;
        float speed = 1.0f;
        bool loops = false;
    };

    /// Booleans and triggers are 0 or 1.
    struct Condition {
        size_t parameter;
        int value;
    };

    struct Transition {
        /// Empty for any state.
        std::vector<size_t> from;
        size_t to = 0;
        std::vector<Condition> conditions;
        float fadeSeconds = 0.0f;
        bool waitsForEnd = false;
    };

    /// A trigger that starts whichever state has the number that an int holds.
    struct Choice {
        size_t trigger;
        size_t number;
        /// Clips whose names end so become further states; none do when it is empty.
        std::string clipEnding;
    };

    struct Layer {
        std::string name;
        /// Never empty.
        std::vector<State> states;
        std::vector<Transition> transitions;
        std::optional<Choice> choice;
        float fadeSeconds = 0.0f;
    };

    explicit AnimatorController(const Node& document);

    const std::vector<Parameter>& Parameters() const { return m_parameters; }
    const std::vector<Layer>& Layers() const { return m_layers; }
    std::optional<size_t> FindParameter(std::string_view name, ParameterKind kind) const;

private:
    Layer ReadLayer(const Node& node) const;
    Transition ReadTransition(const Node& node, const Layer& layer) const;
    Condition ReadCondition(const Node& entry) const;
    size_t ReadParameter(const Node& name, ParameterKind kind) const;

    std::vector<Parameter> m_parameters;
    std::vector<Layer> m_layers;
};

/// A controller is an address, or is written in place.
template <>
struct FieldCodec<std::shared_ptr<AnimatorController>> {
    static void Read(std::shared_ptr<AnimatorController>& controller, const Node& node, const FieldContext& context);
};

} // namespace Engine

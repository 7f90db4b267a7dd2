/*
 * Reads bindings from a scene node, redirects their targets after cloning, and makes the calls.
 * While reading, CanReceive tests the operation and its argument against a candidate target, using
 * the same table of actions that Component::Invoke consults later. Objects that are not components
 * know a single operation, SetActive.
 */
#include "engine/scene/event.h"

namespace Engine {
namespace {

constexpr std::string_view SET_ACTIVE = "SetActive";

/// Throws when the target has the operation but the argument does not suit it.
bool CanReceive(Owner& target, std::string_view action, const Node& argument) {
    auto* component = dynamic_cast<Component*>(&target);
    if (!component) {
        // A null argument is let through, since the one given to Event::Invoke will take its
        // place. Otherwise the conversion is made only for the exception it may throw.
        if (action == SET_ACTIVE && !argument.IsNull()) {
            argument.As<bool>();
        }
        return action == SET_ACTIVE;
    }
    Actions actions;
    component->DescribeActions(actions);
    const Actions::Action* found = actions.Find(action);
    if (found) {
        found->check(argument);
    }
    return found != nullptr;
}

} // namespace

void Event::Invoke(const Node& argument) const {
    for (const Binding& binding : m_bindings) {
        const Node& value = binding.argument.IsNull() ? argument : binding.argument;
        if (const Ref<Component> component = binding.target.As<Component>()) {
            component->Invoke(binding.action, value);
        } else if (const Ref<GameObject> object = binding.target.As<GameObject>()) {
            // The action's name is not looked at again, because CanReceive accepts no other for an
            // object.
            object->SetActive(value.As<bool>());
        }
    }
}

Event::Binding Event::ReadBinding(const Node& node, const FieldContext& context) {
    node.AllowKeys({"target", "call", "argument"});
    Binding binding{.action = node["call"].As<std::string>()};
    if (const Node* argument = node.Find("argument")) {
        binding.argument = *argument;
    }
    // The check reads the action and argument through a reference to the binding, so both must be
    // filled in before this call.
    binding.target = context.Resolve(node["target"], "operation '" + binding.action + "'", [&binding](Owner& target) {
        return CanReceive(target, binding.action, binding.argument);
    });
    return binding;
}

void FieldCodec<Event>::Read(Event& event, const Node& node, const FieldContext& context) {
    event.m_bindings.clear();
    // A lone map is wrapped in a list of one, so both spellings take the same path.
    for (const Node& binding : node.IsMap() ? std::vector{node} : node.Items()) {
        event.m_bindings.push_back(Event::ReadBinding(binding, context));
    }
}

void FieldCodec<Event>::Remap(Event& event, const CloneMap& clones) {
    for (Event::Binding& binding : event.m_bindings) {
        RemapField(binding.target, clones);
    }
}

} // namespace Engine

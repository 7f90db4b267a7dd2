#pragma once

#include <functional>
#include <vector>

#include "engine/assets/node.h"

namespace Engine {

class Component;

/// The operations of a component that content may call by name: from an `Event`, an animation or a timeline.
/// Each takes nothing, or one string, boolean, number or named enumeration.
class Actions {
public:
    struct Action {
        std::string_view name;
        /// Throws a `ContentError` for an argument of the wrong kind.
        std::function<void(Component& target, const Node& argument)> invoke;
        /// Throws as `invoke` would, without calling anything.
        void (*check)(const Node& argument);
    };

    template <typename Target, typename Result>
    Actions& operator()(std::string_view name, Result (Target::*operation)()) {
        m_actions.push_back(
            {name, [operation](Component& target, const Node&) { (dynamic_cast<Target&>(target).*operation)(); },
             [](const Node&) {}});
        return *this;
    }

    template <typename Target, typename Result, typename Parameter>
    Actions& operator()(std::string_view name, Result (Target::*operation)(Parameter)) {
        using Plain = std::decay_t<Parameter>;
        using Value = std::conditional_t<std::same_as<Plain, std::string_view>, std::string, Plain>;
        m_actions.push_back({name,
                             [operation](Component& target, const Node& argument) {
                                 (dynamic_cast<Target&>(target).*operation)(ValueOf<Value>(argument));
                             },
                             [](const Node& argument) { ValueOf<Value>(argument); }});
        return *this;
    }

    /// Null when there is none of that name.
    const Action* Find(std::string_view name) const;

private:
    template <typename Value>
    static Value ValueOf(const Node& argument) {
        return argument.IsNull() ? Value{} : argument.As<Value>();
    }

    std::vector<Action> m_actions;
};

} // namespace Engine

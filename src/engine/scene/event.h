#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A field that a scene file binds to operations of components: one `{target: path, call: Name, argument: value}` or a
/// list of them. `SetActive` acts on the target object itself. Bindings are checked when the file is loaded.
class Event {
public:
    /// Makes the calls in order, passing over targets that have been destroyed. A binding without an argument of its
    /// own gets `argument`.
    void Invoke(const Node& argument = {}) const;
    bool IsBound() const { return !m_bindings.empty(); }

private:
    friend struct FieldCodec<Event>;

    struct Binding {
        /// An object or a component.
        Ref<Owner> target;
        std::string action;
        Node argument;
    };

    static Binding ReadBinding(const Node& node, const FieldContext& context);

    std::vector<Binding> m_bindings;
};

template <>
struct FieldCodec<Event> {
    static void Read(Event& event, const Node& node, const FieldContext& context);
    static void Remap(Event& event, const CloneMap& clones);
};

} // namespace Engine

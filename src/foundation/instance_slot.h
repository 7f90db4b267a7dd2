#pragma once

#include "engine/base/services.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// Where the running engine keeps the one instance of a kind of component. A destroyed instance counts as none.
class InstanceSlot {
public:
    template <class T>
    static InstanceSlot& Of() {
        return Engine::Service<Typed<T>>().slot;
    }

    Engine::Component* Get() const { return m_instance.Get(); }

    /// Makes `candidate` the instance, unless another is: then it is a duplicate, which is logged and its object
    /// destroyed.
    bool Claim(Engine::Component& candidate);
    /// Empties the slot if `component` is in it, and says whether it was.
    bool Release(const Engine::Component& component);
    void Clear() { m_instance = nullptr; }
    /// Takes the one active component that `isOfType`. When there are several, their objects are all destroyed.
    void Search(const std::type_info& type, bool (*isOfType)(const Engine::Component&));

private:
    template <class T>
    struct Typed;

    Ref<Engine::Component> m_instance;
};

template <class T>
struct InstanceSlot::Typed {
    InstanceSlot slot;
};

} // namespace Halvern

#pragma once

#include "engine/scene/scenes.h"
#include "foundation/instance_slot.h"
#include "foundation/updateable_component.h"

namespace Halvern {

/// A pumped component with one instance: the first of its type to run. A later one logs a warning and destroys its own
/// object.
template <class T>
class SingletonUpdatableComponent : public UpdateableComponent {
public:
    /// While there is no instance this answers any active one of the type, without keeping it.
    static Ref<T> Instance() { return HasInstance() ? static_cast<T*>(Slot().Get()) : Engine::Scenes::Find<T>(); }
    static bool HasInstance() { return Slot().Get() != nullptr; }

    using UpdateableComponent::Destroy;
    /// Gives up the instance, whichever object it is.
    virtual void Destroy(bool isDestroyObject) {
        Slot().Clear();
        if (isDestroyObject) {
            Object().Destroy();
        }
    }

protected:
    /// Once, as the instance first runs.
    virtual void InitializeOnStart() {}

    void Initialize() override {
        if (Slot().Claim(*this)) {
            InitializeOnStart();
        }
    }
    void OnShutdown() override { Slot().Release(*this); }
    void OnApplicationQuit() override { Slot().Clear(); }

private:
    static InstanceSlot& Slot() { return InstanceSlot::Of<T>(); }
};

} // namespace Halvern

#pragma once

#include "foundation/instance_slot.h"

namespace Halvern {

/// The base of every manager: `class GameData : public SingletonComponent<GameData>`.
///
/// The first of its type to wake becomes the instance; a later one logs a warning and destroys its own object. The
/// instance is given up when it is destroyed, on `Shutdown`, and when the application quits.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    /// While there is no instance this logs a warning and searches the loaded scenes, and may still be empty.
    static Ref<T> Instance() {
        InstanceSlot& slot = Slot();
        if (!slot.Get()) {
            slot.Search(typeid(T), [](const Component& any) { return dynamic_cast<const T*>(&any) != nullptr; });
        }
        return static_cast<T*>(slot.Get());
    }

    /// Neither searches nor logs: the test for a manager that may be absent.
    static bool HasInstance() { return Slot().Get() != nullptr; }

    /// Gives up the instance, whichever object it is.
    virtual void Shutdown(bool isDestroyObject) {
        Slot().Clear();
        if (isDestroyObject) {
            Object().Destroy();
        }
    }

protected:
    /// Once, as the instance wakes.
    virtual void InitializeOnAwake() {}
    /// As the instance is destroyed during the run; not when the application quits.
    virtual void ShutdownOnDestroy() {}

    // An override of these three calls its base.
    void Awake() override {
        if (Slot().Claim(*this)) {
            InitializeOnAwake();
        }
    }
    void OnDestroy() override {
        if (Slot().Release(*this)) {
            ShutdownOnDestroy();
        }
    }
    void OnApplicationQuit() override { Slot().Clear(); }

private:
    static InstanceSlot& Slot() { return InstanceSlot::Of<T>(); }
};

} // namespace Halvern

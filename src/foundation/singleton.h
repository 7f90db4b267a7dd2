#pragma once

#include <memory>

#include "engine/base/services.h"

namespace Halvern {

/// The base of a plain class that has one instance per running engine: the one constructed last.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    virtual ~Singleton() {
        if (Slot* slot = Engine::Services::Find<Slot>(); slot && slot->instance == this) {
            slot->instance = nullptr;
        }
    }

    /// Makes one when there is none. That one lives until the next is made this way.
    static T& Instance() {
        Slot& slot = Engine::Service<Slot>();
        if (!slot.instance) {
            slot.made = std::make_unique<T>();
        }
        return static_cast<T&>(*slot.instance);
    }

    virtual void Shutdown() { SetInstance(nullptr); }

protected:
    Singleton() { SetInstance(this); }

    static void SetInstance(Singleton* instance) { Engine::Service<Slot>().instance = instance; }

private:
    struct Slot {
        Singleton* instance = nullptr;
        std::unique_ptr<T> made;
    };
};

} // namespace Halvern

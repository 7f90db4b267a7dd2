#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

/// Holds all the state of one running engine that is not in a scene: at most one object of each type, made on first
/// use and destroyed in reverse order. Only one set exists at a time, and only the thread that made it may use it.
class Services {
public:
    Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    static bool Exist() { return t_current != nullptr; }

    /// The `T` of the running engine, or null when none has been made.
    template <typename T>
    static T* Find() {
        const size_t slot = SlotOf<T>();
        return t_current && slot < t_current->m_slots.size() ? static_cast<T*>(t_current->m_slots[slot]) : nullptr;
    }

    /// Makes the object that serves as `T`, which is how a seam gets its real or its headless form.
    template <typename T, typename Form = T, typename... Arguments>
    static Form& Install(Arguments&&... arguments) {
        Services& services = Current();
        auto form = std::make_shared<Form>(std::forward<Arguments>(arguments)...);
        services.Add(SlotOf<T>(), std::shared_ptr<T>(form));
        return *form;
    }

private:
    struct Entry {
        size_t slot;
        std::shared_ptr<void> service;
    };

    template <typename T>
    static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }
    static size_t NextSlot();
    /// Throws when no engine runs on this thread.
    static Services& Current();
    void Add(size_t slot, std::shared_ptr<void> service);

    static constinit thread_local Services* t_current;
    std::vector<void*> m_slots;
    std::vector<Entry> m_entries;
};

[[noreturn]] void ThrowNotInstalled(const std::type_info& service);

/// The running engine's `T`, made now if need be. Throws for an interface that has not been installed.
template <typename T>
T& Service() {
    if (T* service = Services::Find<T>()) {
        return *service;
    }
    if constexpr (std::is_default_constructible_v<T>) {
        return Services::Install<T>();
    } else {
        ThrowNotInstalled(typeid(T));
    }
}

} // namespace Engine

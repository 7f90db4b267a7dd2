#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace Engine {

class Activity;

/// The activities that end when something else does. It keeps none of them alive.
class Dependants {
public:
    void Add(std::weak_ptr<Activity> activity);
    void EndAll();

private:
    std::vector<std::weak_ptr<Activity>> m_activities;
};

/// Work that goes on until it finishes or is cancelled: a subscription, a routine, a timer, a tween, a load.
/// Whatever drives it holds it by shared pointer and lets go once it has ended.
class Activity {
public:
    Activity() = default;
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    virtual ~Activity() = default;

    bool HasEnded() const { return m_hasEnded; }
    /// Ends this and what it adopted. Safe to repeat, and to call from inside the work itself.
    void End();
    /// Makes `child` end when this does.
    void Adopt(const std::shared_ptr<Activity>& child);

protected:
    virtual void OnEnded() {}

private:
    Dependants m_children;
    bool m_hasEnded = false;
};

/// Lets its holder cancel an activity early. Dropping the handle cancels nothing: the activity's owner does that.
class ActivityHandle {
public:
    ActivityHandle() = default;
    explicit ActivityHandle(std::weak_ptr<Activity> activity) : m_activity(std::move(activity)) {}

    /// True while the activity goes on.
    explicit operator bool() const;
    /// Does nothing on an empty handle.
    void Dispose();

private:
    std::weak_ptr<Activity> m_activity;
};

/// Something with a lifetime that others can lean on: `Ref`s to it read as empty and its activities end when it is
/// destroyed. Objects and components are owners; a plain class becomes one by deriving from this or holding one.
class Owner {
public:
    Owner() = default;
    /// A copy is a new life: references and activities stay with the original.
    Owner(const Owner&) {}
    Owner& operator=(const Owner&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment): copies nothing
    virtual ~Owner() { Expire(); }

    bool IsAlive() const { return m_life != nullptr; }
    /// Makes `activity` end when this is destroyed.
    void Adopt(const std::shared_ptr<Activity>& activity) const;
    /// Ends every activity started so far. The owner lives on and can start others.
    void EndActivities() const { m_activities.EndAll(); }

protected:
    /// Ends the life ahead of the destructor.
    void Expire();

private:
    template <typename>
    friend class Ref;

    struct Life {};
    std::shared_ptr<Life> m_life = std::make_shared<Life>();
    mutable Dependants m_activities;
};

/// Thrown on using an empty `Ref`.
class EmptyReferenceError : public std::logic_error {
public:
    explicit EmptyReferenceError(const std::type_info& pointerType);
};

/// A weak handle to an `Owner`. It reads as empty once its target is destroyed, and using an empty one throws
/// `EmptyReferenceError`. `T` may be incomplete where the handle is only held, copied or tested.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target) {
        if (target) {
            m_life = static_cast<const Owner*>(target)->m_life;
        }
    }
    Ref(T& target) : Ref(std::addressof(target)) {}
    template <typename Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : m_target(other.Get()), m_life(other.m_life) {}
    /// For a target that is not an owner itself but lasts as long as one: an interface that a component implements.
    Ref(T* target, const Owner& life) : m_target(target), m_life(life.m_life) {}

    /// Null when empty. The pointer is good until the end of the frame.
    T* Get() const { return m_life.expired() ? nullptr : m_target; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* target = Get();
        if (!target) {
            throw EmptyReferenceError(typeid(T*));
        }
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another of its types; empty when it is not one.
    template <typename Other>
    Ref<Other> As() const {
        Ref<Other> other;
        other.m_target = dynamic_cast<Other*>(Get());
        other.m_life = m_life;
        return other;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <typename>
    friend class Ref;

    T* m_target = nullptr;
    std::weak_ptr<Owner::Life> m_life;
};

} // namespace Engine

#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/owner.h"

namespace Engine {

/// The value of a stream that only says that something happened.
struct Unit {
    bool operator==(const Unit&) const = default;
};

/// The receiving end of a stream, whatever its values. Its source holds it; it ends when the stream completes or the
/// subscription is disposed.
class ObserverBase : public Activity {
public:
    explicit ObserverBase(std::function<void()> onCompleted) : m_onCompleted(std::move(onCompleted)) {}

    void Complete();

private:
    std::function<void()> m_onCompleted;
};

template <typename T>
class Observer : public ObserverBase {
public:
    Observer(std::function<void(const T&)> onNext, std::function<void()> onCompleted)
        : ObserverBase(std::move(onCompleted)), m_onNext(std::move(onNext)) {}

    void Next(const T& value = {}) {
        if (!HasEnded()) {
            m_onNext(value);
        }
    }

private:
    std::function<void(const T&)> m_onNext;
};

template <typename T = Unit>
using ObserverPtr = std::shared_ptr<Observer<T>>;

/// The observers of one subject, in subscription order. Any of them may subscribe, dispose or emit while it is called.
class ObserverList {
public:
    /// Completes the observer at once when the list has been completed.
    void Add(std::shared_ptr<ObserverBase> observer);
    bool IsCompleted() const { return m_isCompleted; }
    bool IsEmpty() const;
    void Complete();

    /// Calls those that had subscribed when the emission began. `T` is the type that they all observe.
    template <typename T>
    void Emit(const T& value) {
        const Emission emission(*this);
        for (size_t i = 0, count = m_observers.size(); i < count; ++i) {
            static_cast<Observer<T>&>(*m_observers[i]).Next(value);
        }
    }

private:
    /// While one exists the list only grows, so indexes and the observers they name stay good.
    class Emission {
    public:
        explicit Emission(ObserverList& list) : m_list(list) { ++m_list.m_depth; }
        ~Emission() {
            --m_list.m_depth;
            m_list.Sweep();
        }

    private:
        ObserverList& m_list;
    };

    void Sweep();

    std::vector<std::shared_ptr<ObserverBase>> m_observers;
    int m_depth = 0;
    bool m_isCompleted = false;
};

/// Calls a stream's callback, which need not take the value.
template <typename Callback, typename T>
decltype(auto) CallWith(Callback& callback, const T& value) {
    if constexpr (std::is_invocable_v<Callback&, const T&>) {
        return callback(value);
    } else {
        return callback();
    }
}

} // namespace Engine

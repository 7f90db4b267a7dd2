#pragma once

#include "engine/flow/stream.h"

namespace Engine {

/// What the subjects share: each is a stream that its holder feeds. Hand one out as `Stream<T>` to make it read-only.
/// Such a copy may outlive the subject; it is then silent.
template <typename T>
class SubjectBase : public Stream<T> {
public:
    SubjectBase(const SubjectBase&) = delete;
    SubjectBase& operator=(const SubjectBase&) = delete;

    bool HasSubscribers() const { return !m_state->observers.IsEmpty(); }
    bool IsCompleted() const { return m_state->observers.IsCompleted(); }

protected:
    struct State {
        ObserverList observers;
        /// Given to each new subscriber.
        std::optional<T> kept;
    };

    SubjectBase() : SubjectBase(std::make_shared<State>()) {}
    ~SubjectBase() = default;

    /// Shared, because a subscriber may destroy the subject while it is being called.
    std::shared_ptr<State> Pin() const { return m_state; }
    std::optional<T>& Kept() const { return m_state->kept; }

private:
    explicit SubjectBase(const std::shared_ptr<State>& state)
        : Stream<T>([weak = std::weak_ptr(state)](const ObserverPtr<T>& observer) { Join(weak.lock(), observer); }),
          m_state(state) {}

    static void Join(const std::shared_ptr<State>& state, const ObserverPtr<T>& observer) {
        if (!state) {
            return;
        }
        const bool wasCompleted = state->observers.IsCompleted();
        if (!wasCompleted) {
            state->observers.Add(observer);
        }
        if (const std::optional<T> kept = state->kept) {
            observer->Next(*kept);
        }
        if (wasCompleted) {
            observer->Complete();
        }
    }

    std::shared_ptr<State> m_state;
};

/// Passes each value to those who are subscribed at that moment.
template <typename T = Unit>
class Subject : public SubjectBase<T> {
public:
    void Emit(const T& value = {}) const { this->Pin()->observers.Emit(value); }
    void Complete() const { this->Pin()->observers.Complete(); }
};

/// A subject that also gives its latest value to each new subscriber.
template <typename T>
class LastValueSubject : public SubjectBase<T> {
public:
    explicit LastValueSubject(T initial = {}) { this->Kept() = std::move(initial); }

    const T& Value() const { return *this->Kept(); }
    void Emit(T value) {
        this->Kept() = value;
        this->Pin()->observers.Emit(value);
    }
};

/// An observable value: gives it on subscription, and then only changes.
template <typename T>
class Property : public LastValueSubject<T> {
public:
    Property() = default;
    explicit Property(T initial) : LastValueSubject<T>(std::move(initial)) {}

    void SetValue(T value) {
        if (!(value == this->Value())) {
            this->Emit(std::move(value));
        }
    }
};

/// Fires once and completes. Whoever subscribes later is told at once.
template <typename T = Unit>
class OneShotSubject : public SubjectBase<T> {
public:
    bool HasFired() const { return this->Kept().has_value(); }
    /// Does nothing the second time.
    void Fire(const T& value = {}) {
        if (HasFired()) {
            return;
        }
        const auto state = this->Pin();
        state->kept = value;
        state->observers.Emit(value);
        state->observers.Complete();
    }
};

} // namespace Engine

#pragma once

#include <optional>
#include <vector>

#include "engine/flow/observer.h"
#include "engine/flow/scheduler.h"

namespace Engine {

using Subscription = ActivityHandle;

/// Values over time: a cheap, copyable recipe that does its work once for each subscription.
///
/// Everything is synchronous, and a subscriber's exception goes up to whoever emitted. Callbacks may leave out the
/// value parameter. A routine can `co_await` a stream for its first value.
template <typename T = Unit>
class Stream {
public:
    using Value = T;
    /// Starts to feed an observer. What it starts for that should be adopted by the observer, so that both end
    /// together.
    using Source = std::function<void(const ObserverPtr<T>&)>;

    /// A stream that stays silent.
    Stream() = default;
    explicit Stream(Source source) : m_source(std::move(source)) {}

    /// Lasts until the stream completes, the subscription is disposed or `owner` is destroyed.
    template <typename OnNext>
    Subscription Subscribe(const Owner& owner, OnNext onNext, std::function<void()> onCompleted = {}) const {
        return Subscription(Connect(owner, std::move(onNext), std::move(onCompleted)));
    }

    /// As `Subscribe`, on behalf of an owner or of another activity.
    template <typename Parent, typename OnNext>
    ObserverPtr<T> Connect(Parent& parent, OnNext onNext, std::function<void()> onCompleted = {}) const {
        auto observer = std::make_shared<Observer<T>>(
            [onNext = std::move(onNext)](const T& value) mutable { CallWith(onNext, value); }, std::move(onCompleted));
        parent.Adopt(observer);
        Feed(observer);
        return observer;
    }

    void Feed(const ObserverPtr<T>& observer) const {
        if (m_source && !observer->HasEnded()) {
            m_source(observer);
        }
    }

    template <typename Predicate>
    Stream Filter(Predicate predicate) const {
        return Through<T>([predicate](Observer<T>& out, const T& value) {
            if (CallWith(predicate, value)) {
                out.Next(value);
            }
        });
    }

    template <typename Function>
    auto Map(Function function) const {
        using Result = std::decay_t<decltype(CallWith(function, std::declval<const T&>()))>;
        return Through<Result>(
            [function](Observer<Result>& out, const T& value) { out.Next(CallWith(function, value)); });
    }

    Stream<> AsUnit() const {
        return Map([] { return Unit(); });
    }

    /// Of a stream of shared pointers, those that point to a `Derived`.
    template <typename Derived>
    Stream<std::shared_ptr<Derived>> OfType() const {
        return Map([](const T& value) { return std::dynamic_pointer_cast<Derived>(value); })
            .Filter([](const std::shared_ptr<Derived>& value) { return value != nullptr; });
    }

    Stream Take(int count) const {
        if (count <= 0) {
            return Stream([](const ObserverPtr<T>& out) { out->Complete(); });
        }
        return Through<T>([count](Observer<T>& out, const T& value) mutable {
            if (count == 0) {
                return;
            }
            const bool isLast = --count == 0;
            out.Next(value);
            if (isLast) {
                out.Complete();
            }
        });
    }

    Stream First() const { return Take(1); }

    Stream Skip(int count) const {
        return Through<T>([count](Observer<T>& out, const T& value) mutable {
            if (count > 0) {
                --count;
            } else {
                out.Next(value);
            }
        });
    }

    /// Drops a value that equals the one before it.
    Stream Distinct() const {
        return Through<T>([last = std::optional<T>()](Observer<T>& out, const T& value) mutable {
            if (last != value) {
                last = value;
                out.Next(value);
            }
        });
    }

    /// Completes when `stop` emits.
    template <typename Other>
    Stream TakeUntil(Stream<Other> stop) const {
        return Stream([source = *this, stop](const ObserverPtr<T>& out) {
            stop.Connect(*out, [out] { out->Complete(); });
            source.Feed(out);
        });
    }

    /// The values of both; completes when both have.
    Stream Merge(Stream other) const {
        return Stream([source = *this, other](const ObserverPtr<T>& out) {
            const auto forward = [out](const T& value) { out->Next(value); };
            const auto completeOne = [out, open = std::make_shared<int>(2)] {
                if (--*open == 0) {
                    out->Complete();
                }
            };
            source.Connect(*out, forward, completeOne);
            other.Connect(*out, forward, completeOne);
        });
    }

    /// Subscribes again whenever the stream completes. One that completes during the subscription itself would never
    /// let go, so that ends the repetition.
    Stream Repeat() const {
        return Stream([source = *this](const ObserverPtr<T>& out) {
            const auto isConnected = std::make_shared<bool>(false);
            source.Connect(
                *out, [out](const T& value) { out->Next(value); },
                [source, out, isConnected] { *isConnected ? source.Repeat().Feed(out) : out->Complete(); });
            *isConnected = true;
        });
    }

    /// One subscription to this stream serves all subscribers, from when the first comes until the last has gone.
    Stream Share() const {
        struct Shared {
            ObserverList observers;
            Activity connection;
        };
        const auto current = std::make_shared<std::weak_ptr<Shared>>();
        return Stream([source = *this, current](const ObserverPtr<T>& out) {
            if (const auto running = current->lock(); running && !running->observers.IsEmpty()) {
                running->observers.Add(out);
                return;
            }
            const auto shared = std::make_shared<Shared>();
            *current = shared;
            shared->observers.Add(out);
            source.Connect(
                shared->connection,
                [shared](const T& value) {
                    shared->observers.IsEmpty() ? shared->connection.End() : shared->observers.Emit(value);
                },
                [shared] { shared->observers.Complete(); });
        });
    }

    /// Passes a value, then drops those of the next seconds or frames.
    Stream ThrottleFirst(float seconds) const {
        return Throttled([seconds] { return Deadline::InSeconds(seconds); });
    }
    Stream ThrottleFirstFrames(int frames) const {
        return Throttled([frames] { return Deadline::InFrames(frames); });
    }

    /// Passes each value on later, in the routines phase.
    Stream Delay(float seconds) const {
        return Delayed([seconds] { return Deadline::InSeconds(seconds); });
    }
    Stream DelayFrames(int frames) const {
        return Delayed([frames] { return Deadline::InFrames(frames); });
    }

private:
    /// A stream of what `stage(out, value)` makes of each value. Each subscription has its own copy of `stage`.
    template <typename Result, typename Stage>
    Stream<Result> Through(Stage stage) const {
        return Stream<Result>([source = *this, stage](const ObserverPtr<Result>& out) {
            source.Connect(
                *out, [out, own = stage](const T& value) mutable { own(*out, value); }, [out] { out->Complete(); });
        });
    }

    Stream Throttled(std::function<Deadline()> nextOpening) const {
        return Through<T>([nextOpening, opening = Deadline()](Observer<T>& out, const T& value) mutable {
            if (opening.HasPassed()) {
                opening = nextOpening();
                out.Next(value);
            }
        });
    }

    Stream Delayed(std::function<Deadline()> due) const {
        return Stream([source = *this, due](const ObserverPtr<T>& out) {
            source.Connect(
                *out, [out, due](const T& value) { out->Adopt(StartJobAt(due(), [out, value] { out->Next(value); })); },
                [out, due] { out->Adopt(StartJobAt(due(), [out] { out->Complete(); })); });
        });
    }

    Source m_source;
};

/// Streams of time. They emit in the routines phase.
namespace Streams {

/// Emit once and complete.
Stream<> Timer(float seconds);
Stream<> TimerFrames(int frames);
Stream<> NextFrame();

/// Emit until the subscription ends, at most once a frame.
Stream<> Interval(float seconds);
Stream<> EveryFrame();

/// What `read` answers: at the subscription, and then in each frame in which that has changed.
template <typename Read>
auto Watch(Read read) {
    const Stream<> nowAndEveryFrame([](const ObserverPtr<>& out) {
        out->Next();
        EveryFrame().Feed(out);
    });
    return nowAndEveryFrame.Map(std::move(read)).Distinct();
}

/// Emits once, when all the streams have completed.
Stream<> WhenAll(std::vector<Stream<>> streams);

} // namespace Streams

} // namespace Engine

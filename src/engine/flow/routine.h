#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>
#include <variant>

#include "engine/base/services.h"
#include "engine/flow/stream.h"

namespace Engine {

class RoutineJob;

/// What the promise of every task has, whatever its result.
struct TaskPromiseBase {
    /// Hands control back to the task that awaited this one, if any.
    struct Return {
        std::coroutine_handle<> caller;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
        void await_resume() const noexcept {}
    };

    RoutineJob* routine = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {caller}; }
    void unhandled_exception() { failure = std::current_exception(); }
    void RethrowFailure() const {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
};

template <typename T>
struct TaskResult : TaskPromiseBase {
    std::optional<T> result;

    void return_value(T value) { result = std::move(value); }
    T TakeResult() { return std::move(*result); }
};

template <>
struct TaskResult<void> : TaskPromiseBase {
    void return_void() const {}
    void TakeResult() const {}
};

/// A coroutine that does nothing until it is given to `StartRoutine` or awaited by another. Awaiting runs it at once
/// and yields its result, or throws what it threw.
///
/// It outlives the call that made it: take parameters by value, and never make one from a lambda that captures.
template <typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    ~Task() {
        if (m_frame) {
            m_frame.destroy();
        }
    }

    bool await_ready() const { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        m_frame.promise().routine = caller.promise().routine;
        m_frame.promise().caller = caller;
        return m_frame;
    }
    T await_resume() {
        m_frame.promise().RethrowFailure();
        return m_frame.promise().TakeResult();
    }

private:
    friend class RoutineJob;

    explicit Task(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}

    std::coroutine_handle<promise_type> m_frame;
};

using Routine = Task<>;

/// True while its routine runs; `Dispose()` stops it at its current wait.
using RoutineHandle = ActivityHandle;

/// Runs `routine` to its first wait, and from there on as its waits end, until `owner` is destroyed. Disabling or
/// deactivating the owner does not stop it. An exception that leaves it is logged.
RoutineHandle StartRoutine(const Owner& owner, Routine routine);

/// Something to `co_await` that is tested once a frame.
class [[nodiscard]] Wait {
public:
    Wait(Deadline deadline, std::function<bool()> condition = {}, JobPhase phase = JobPhase::Routines)
        : m_deadline(deadline), m_condition(std::move(condition)), m_phase(phase) {}

    bool await_ready() const { return m_condition && m_condition(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const;
    void await_resume() const {}

private:
    friend class RoutineJob;

    Deadline m_deadline;
    std::function<bool()> m_condition;
    JobPhase m_phase;
};

Wait NextFrame();
Wait WaitFrames(int frames);
Wait WaitSeconds(float seconds);
Wait WaitUnscaledSeconds(float seconds);
/// Neither waits at all when there is nothing to wait for.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);
/// Until this frame has been drawn.
Wait EndOfFrame();

/// One started routine, with the chain of tasks that it awaits. Made by `StartRoutine`, and used by the awaitables.
class RoutineJob : public Job {
public:
    explicit RoutineJob(Routine routine);

    /// Notes where to go on. Without a `wait` to test, the routine sleeps until `Resume`.
    void Suspend(std::coroutine_handle<> frame, const Wait* wait);
    void Resume();
    void Step() override;

private:
    Routine m_routine;
    std::coroutine_handle<> m_suspended;
    const Wait* m_wait = nullptr;
};

template <typename Promise>
void Wait::await_suspend(std::coroutine_handle<Promise> frame) const {
    frame.promise().routine->Suspend(frame, this);
}

/// Resumes a routine from inside a stream's first emission, or its completion. Yields the value, if there was one.
template <typename T>
class StreamAwaiter {
public:
    explicit StreamAwaiter(Stream<T> stream) : m_stream(std::move(stream)) {}

    bool await_ready() const { return false; }

    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame) {
        RoutineJob& routine = *frame.promise().routine;
        routine.Suspend(frame, nullptr);
        m_subscription = Subscription(m_stream.Connect(
            routine, [this, &routine](const T& value) { Arrive(routine, value); },
            [this, &routine] { Arrive(routine, std::nullopt); }));
        m_isSuspended = !m_hasArrived;
        return m_isSuspended;
    }

    std::optional<T> await_resume() {
        m_subscription.Dispose();
        return std::move(m_value);
    }

private:
    void Arrive(RoutineJob& routine, std::optional<T> value) {
        if (std::exchange(m_hasArrived, true)) {
            return;
        }
        m_value = std::move(value);
        if (m_isSuspended) {
            routine.Resume();
        }
    }

    Stream<T> m_stream;
    Subscription m_subscription;
    std::optional<T> m_value;
    bool m_hasArrived = false;
    bool m_isSuspended = false;
};

template <typename T>
StreamAwaiter<T> operator co_await(const Stream<T>& stream) {
    return StreamAwaiter<T>(stream);
}

/// A stream that starts the routine which `make(observer)` returns for each subscriber, and completes when that ends.
/// Disposing the subscription stops the routine. `make` is an ordinary function that calls a coroutine.
template <typename T = Unit, typename Make>
Stream<T> StreamFromRoutine(Make make) {
    return Stream<T>([make](const ObserverPtr<T>& observer) {
        const auto runThenComplete = [](Routine routine, ObserverPtr<T> out) -> Routine {
            co_await routine;
            out->Complete();
        };
        const auto job = std::make_shared<RoutineJob>(runThenComplete(make(observer), observer));
        observer->Adopt(job);
        Service<Scheduler>().Add(job);
        job->Resume();
    });
}

} // namespace Engine

/*
 * Runs coroutines as scheduler jobs. An awaitable calls Suspend with the frame to continue and
 * perhaps a wait; Step tests that wait, and Resume runs the frame on to its next suspension or its
 * end.
 */
#include "engine/flow/routine.h"

#include "engine/base/log.h"

namespace Engine {

RoutineHandle StartRoutine(const Owner& owner, Routine routine) {
    const auto job = std::make_shared<RoutineJob>(std::move(routine));
    owner.Adopt(job);
    // Added before its first run, so jobs started during that run are stepped after it.
    Service<Scheduler>().Add(job);
    job->Resume();
    return RoutineHandle(job);
}

Wait NextFrame() {
    return WaitFrames(1);
}

Wait WaitFrames(int frames) {
    return {Deadline::InFrames(frames)};
}

Wait WaitSeconds(float seconds) {
    return {Deadline::InSeconds(seconds)};
}

Wait WaitUnscaledSeconds(float seconds) {
    return {Deadline::InUnscaledSeconds(seconds)};
}

Wait WaitUntil(std::function<bool()> condition) {
    return {Deadline::InFrames(1), std::move(condition)};
}

Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

Wait EndOfFrame() {
    // The default deadline holds nothing back, so the phase alone decides when the routine goes
    // on.
    return {Deadline(), nullptr, JobPhase::EndOfFrame};
}

RoutineJob::RoutineJob(Routine routine) : m_routine(std::move(routine)), m_suspended(m_routine.m_frame) {
    // An awaited task copies this pointer from its caller, so waits at any depth find this job.
    m_routine.m_frame.promise().routine = this;
}

void RoutineJob::Suspend(std::coroutine_handle<> frame, const Wait* wait) {
    m_suspended = frame;
    m_wait = wait;
    SetPhase(wait ? wait->m_phase : JobPhase::Routines);
}

void RoutineJob::Resume() {
    if (HasEnded()) {
        return;
    }
    // The wait lives in the coroutine's frame and may be gone once that resumes, so the pointer is
    // dropped first.
    m_wait = nullptr;
    m_suspended.resume();
    // This is the outermost frame; a nested task that finishes returns to its caller instead.
    if (m_routine.m_frame.done()) {
        End();
        Guarded([this] { m_routine.m_frame.promise().RethrowFailure(); });
    }
}

void RoutineJob::Step() {
    if (!m_wait || !m_wait->m_deadline.HasPassed()) {
        return;
    }
    try {
        if (m_wait->m_condition && !m_wait->m_condition()) {
            return;
        }
    } catch (...) {
        // A condition is part of its routine: left alive, it would fail again in every frame.
        End();
        throw;
    }
    Resume();
}

} // namespace Engine

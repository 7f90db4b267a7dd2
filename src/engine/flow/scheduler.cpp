/*
 * Steps jobs phase by phase and tells when their deadlines have passed. Starting a callback wraps
 * it in a job that the scheduler holds, and the variants that take an owner also have it adopt the
 * job. A job that ends keeps its place in the list until Sweep, so indexes stay good throughout a
 * phase.
 */
#include "engine/flow/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/services.h"

namespace Engine {
namespace {

/// Sixty frames of 1/60 s must count as a second, whichever way their sum was rounded.
constexpr double TIME_TOLERANCE_SECONDS = 1e-6;

class RepeatingJob : public Job {
public:
    explicit RepeatingJob(std::function<bool()> step) : m_step(std::move(step)) {}

    void Step() override {
        if (!m_step()) {
            End();
        }
    }

private:
    std::function<bool()> m_step;
};

class DelayedJob : public Job {
public:
    DelayedJob(Deadline deadline, std::function<void()> call) : m_deadline(deadline), m_call(std::move(call)) {}

    void Step() override {
        if (m_deadline.HasPassed()) {
            // Ended before the call, so a call that throws is not repeated in the next frame.
            End();
            m_call();
        }
    }

private:
    Deadline m_deadline;
    std::function<void()> m_call;
};

std::shared_ptr<Job> Start(std::shared_ptr<Job> job) {
    Service<Scheduler>().Add(job);
    return job;
}

ActivityHandle OwnedBy(const Owner& owner, const std::shared_ptr<Job>& job) {
    owner.Adopt(job);
    return ActivityHandle(job);
}

} // namespace

Scheduler::~Scheduler() {
    // The list is taken out first, so a job added while others end cannot disturb this loop.
    for (const std::shared_ptr<Job>& job : std::exchange(m_jobs, {})) {
        job->End();
    }
}

void Scheduler::Run(JobPhase phase) {
    // With the count fixed here, jobs added by a step wait for a later run. Indexes survive the
    // vector's growth, as iterators would not.
    for (size_t i = 0, count = m_jobs.size(); i < count; ++i) {
        Job& job = *m_jobs[i];
        if (job.Phase() == phase && !job.HasEnded()) {
            Guarded([&job] { job.Step(); });
        }
    }
}

void Scheduler::Sweep() {
    // Letting go of a job destroys what it captured, which may start or end other jobs: hence the indexes.
    for (size_t i = 0; i < m_jobs.size(); ++i) {
        if (m_jobs[i]->HasEnded()) {
            // The entry is already null when the job is destroyed at the end of this block.
            const std::shared_ptr<Job> ended = std::move(m_jobs[i]);
        }
    }
    // Removing the nulls afterwards keeps the remaining jobs in starting order.
    std::erase(m_jobs, nullptr);
}

Deadline Deadline::InFrames(int frames) {
    Deadline deadline;
    // At frame 100, a count of 3 gives 103, while 0 or less gives 101.
    deadline.m_frame = Time::Frame() + std::max(frames, 1);
    return deadline;
}

Deadline Deadline::InSeconds(float seconds) {
    // The frame part makes even zero or negative seconds wait for the next frame.
    Deadline deadline = InFrames(1);
    deadline.m_time = Time::Now() + seconds;
    return deadline;
}

Deadline Deadline::InUnscaledSeconds(float seconds) {
    Deadline deadline = InFrames(1);
    deadline.m_time = Time::UnscaledNow() + seconds;
    deadline.m_isUnscaled = true;
    return deadline;
}

bool Deadline::HasPassed() const {
    const double now = m_isUnscaled ? Time::UnscaledNow() : Time::Now();
    // For a deadline of 1.0, a clock at 0.9999999 is on time and one at 0.99999 is early.
    // Deadlines in frames leave the time at 0, so there the frame decides.
    const bool isEarly = now + TIME_TOLERANCE_SECONDS < m_time;
    return Time::Frame() >= m_frame && !isEarly;
}

std::shared_ptr<Job> StartJob(std::function<bool()> step) {
    return Start(std::make_shared<RepeatingJob>(std::move(step)));
}

std::shared_ptr<Job> StartJobAt(Deadline deadline, std::function<void()> call) {
    return Start(std::make_shared<DelayedJob>(deadline, std::move(call)));
}

ActivityHandle AfterSeconds(const Owner& owner, float seconds, std::function<void()> call) {
    // The delay counts from this call, not from the job's first step.
    return OwnedBy(owner, StartJobAt(Deadline::InSeconds(seconds), std::move(call)));
}

ActivityHandle AfterFrames(const Owner& owner, int frames, std::function<void()> call) {
    return OwnedBy(owner, StartJobAt(Deadline::InFrames(frames), std::move(call)));
}

} // namespace Engine

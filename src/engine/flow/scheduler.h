#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/owner.h"

namespace Engine {

/// The two points of a frame at which jobs are stepped: after the updates, and after drawing.
enum class JobPhase { Routines, EndOfFrame };

/// An activity that takes one step a frame until it ends: a routine, a timer, a tween.
class Job : public Activity {
public:
    /// An exception is logged, and the job goes on.
    virtual void Step() = 0;

    JobPhase Phase() const { return m_phase; }

protected:
    void SetPhase(JobPhase phase) { m_phase = phase; }

private:
    JobPhase m_phase = JobPhase::Routines;
};

/// Steps the jobs of the running engine in the order they were started. A service.
///
/// A job started before the routines phase is stepped in that same frame, one started during it in the next.
class Scheduler {
public:
    ~Scheduler();

    /// Keeps `job` until it ends. Whoever starts one has an owner adopt it.
    void Add(std::shared_ptr<Job> job) { m_jobs.push_back(std::move(job)); }
    void Run(JobPhase phase);
    /// Lets go of the jobs that have ended. Not to be called from inside one.
    void Sweep();

private:
    std::vector<std::shared_ptr<Job>> m_jobs;
};

/// A moment some frames or some game time from now, and never one in the current frame.
class Deadline {
public:
    static Deadline InFrames(int frames);
    static Deadline InSeconds(float seconds);
    static Deadline InUnscaledSeconds(float seconds);

    bool HasPassed() const;

private:
    std::int64_t m_frame = 0;
    double m_time = 0.0;
    bool m_isUnscaled = false;
};

/// A job that calls `step` once a frame until it answers false. It has been started, but still needs an owner.
std::shared_ptr<Job> StartJob(std::function<bool()> step);
/// The same for one call when the deadline has passed.
std::shared_ptr<Job> StartJobAt(Deadline deadline, std::function<void()> call);

/// Calls back once, in the routines phase, unless `owner` is destroyed first.
ActivityHandle AfterSeconds(const Owner& owner, float seconds, std::function<void()> call);
ActivityHandle AfterFrames(const Owner& owner, int frames, std::function<void()> call);

} // namespace Engine

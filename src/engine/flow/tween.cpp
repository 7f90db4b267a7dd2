/*
 * Runs tweens as scheduler jobs, and builds shakes on top of them. In each step a playing job adds
 * the frame's time, splits the total into whole passes and progress within the current one, and
 * hands the eased result to its callback. A handle refers to its job weakly, so its operations
 * look the job up first and do nothing once it has ended. A shake draws its path once and then
 * follows it as a linear tween.
 */
#include "engine/flow/tween.h"

#include <algorithm>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/services.h"
#include "engine/flow/scheduler.h"

namespace Engine {

/// What a `Tween` is a handle to.
class TweenJob : public Job {
public:
    TweenJob(float seconds, std::function<void(float)> apply) : m_seconds(seconds), m_apply(std::move(apply)) {}

    void Step() override {
        if (!IsPlaying()) {
            return;
        }
        m_elapsed += Time::Delta();
        // Without a duration the count is infinite, so the test below fails even for endless
        // loops: the tween completes in its first step, and the division by `m_seconds` is not
        // reached.
        const double passesDone = m_seconds > 0.0f ? (m_elapsed + TIME_TOLERANCE_SECONDS) / m_seconds : HUGE_VAL;
        if (passesDone < (passes < 0 ? HUGE_VAL : passes)) {
            const double pass = std::floor(passesDone);
            // The tolerance can start a pass slightly early, hence the clamp: 0.9999999 s of a 1 s
            // pass counts as pass 1 with a remainder just below 0.
            m_apply(Progress(pass, Clamp01(static_cast<float>(m_elapsed / m_seconds - pass))));
        } else {
            Complete();
        }
    }

    bool IsPlaying() const { return !isPaused && !m_isComplete; }

    void Restart() {
        m_elapsed = 0.0;
        m_isComplete = false;
        isPaused = false;
        m_apply(0.0f);
    }

    Ease ease = DEFAULT_EASE;
    int passes = 1;
    LoopKind loopKind = LoopKind::Restart;
    std::function<void()> onComplete;
    bool isKept = false;
    bool isPaused = false;

private:
    /// Sixty frames of 1/60 s must count as a second, whichever way their sum was rounded.
    static constexpr double TIME_TOLERANCE_SECONDS = 1e-6;

    float Progress(double pass, float time) const {
        // Passes count from 0, so a yoyo runs backwards in 1, 3 and so on.
        const bool isBackwards = loopKind == LoopKind::Yoyo && std::fmod(pass, 2.0) == 1.0;
        const float along = isBackwards ? 1.0f - time : time;
        // The end skips the easing to be exactly 1, which `ValueTween` compares with to hand out
        // its exact end value.
        const float progress = along == 1.0f ? 1.0f : Eased(ease, along);
        // Finished passes add up: halfway through pass 2, linear easing gives 2.5.
        return loopKind == LoopKind::Incremental ? static_cast<float>(pass) + progress : progress;
    }

    void Complete() {
        // Set before the callbacks run, so that a `Restart` from `onComplete` on a kept tween is
        // not undone afterwards.
        m_isComplete = true;
        if (!isKept) {
            End();
        }
        // Applies the end of the last pass: 3 for three incremental passes, 0 for a yoyo of two.
        // An endless tween gets here without a duration and counts as one pass.
        m_apply(Progress(std::max(passes, 1) - 1, 1.0f));
        // A copy, because the callback may replace itself.
        if (const std::function<void()> call = onComplete) {
            call();
        }
    }

    float m_seconds;
    std::function<void(float)> m_apply;
    double m_elapsed = 0.0;
    bool m_isComplete = false;
};

Tween::Tween(const Owner& owner, float seconds, std::function<void(float)> apply) {
    const auto job = std::make_shared<TweenJob>(seconds, std::move(apply));
    owner.Adopt(job);
    Service<Scheduler>().Add(job);
    m_job = job;
}

std::shared_ptr<TweenJob> Tween::Running() const {
    std::shared_ptr<TweenJob> job = m_job.lock();
    // An ended job may still be referenced elsewhere, so a successful lock is not enough.
    return job && !job->HasEnded() ? job : nullptr;
}

bool Tween::IsPlaying() const {
    const auto job = Running();
    return job && job->IsPlaying();
}

const Tween& Tween::SetEase(Ease ease) const {
    if (const auto job = Running()) {
        job->ease = ease;
    }
    return *this;
}

const Tween& Tween::SetLoops(int passes, LoopKind kind) const {
    if (const auto job = Running()) {
        // Zero becomes one pass; a negative count stays and means endless.
        job->passes = passes == 0 ? 1 : passes;
        job->loopKind = kind;
    }
    return *this;
}

const Tween& Tween::OnComplete(std::function<void()> call) const {
    if (const auto job = Running()) {
        job->onComplete = std::move(call);
    }
    return *this;
}

const Tween& Tween::KeepAfterCompletion() const {
    if (const auto job = Running()) {
        job->isKept = true;
    }
    return *this;
}

const Tween& Tween::Pause() const {
    if (const auto job = Running()) {
        job->isPaused = true;
    }
    return *this;
}

void Tween::Resume() const {
    if (const auto job = Running()) {
        job->isPaused = false;
    }
}

void Tween::Restart() const {
    if (const auto job = Running()) {
        job->Restart();
    }
}

void Tween::Dispose() const {
    if (const auto job = Running()) {
        job->End();
    }
}

namespace {

/// The offsets at which a shake turns round, from zero and back to zero.
std::vector<Vector3> TurningPoints(const Shake& shake) {
    constexpr float HALF_TURN_DEGREES = 180.0f;
    // Ten swings a second for 1 s make 10 swings, and so 11 points including the zero at both
    // ends.
    const int swings = std::max(TruncateToInt(static_cast<float>(shake.vibrato) * shake.seconds), 2);
    const auto stray = [&shake] { return Random::Range(-shake.randomness, shake.randomness); };

    std::vector<Vector3> points{Vector3(0.0f)};
    float heading = Random::Range(-HALF_TURN_DEGREES, HALF_TURN_DEGREES);
    for (int swing = 0; swing < swings - 1; ++swing) {
        // With 10 swings the reach falls from 1 to 0.9 and so on, down to 0.2 before the return to
        // zero.
        const float reach = shake.fadeOut ? 1.0f - static_cast<float>(swing) / static_cast<float>(swings) : 1.0f;
        // Without strength in z the heading is not turned out of the plane, which would shorten
        // the swing on screen.
        const float depthDegrees = shake.strength.z == 0.0f ? 0.0f : stray();
        points.push_back(FromEuler(0.0f, depthDegrees, heading) * RIGHT * shake.strength * reach);
        heading += HALF_TURN_DEGREES + stray();
    }
    points.emplace_back(0.0f);
    return points;
}

Vector3 OffsetAt(const std::vector<Vector3>& points, float progress) {
    // Incremental loops pass 1 and start the path over. Its first and last points are both zero,
    // so the seam does not show.
    const float along = Repeat(progress, 1.0f) * static_cast<float>(points.size() - 1);
    // Keeps `swing + 1` in range; this needs at least two points, and `TurningPoints` returns
    // three or more.
    const size_t swing = std::min(static_cast<size_t>(along), points.size() - 2);
    return Lerp(points[swing], points[swing + 1], Eased(Ease::InOutSine, along - static_cast<float>(swing)));
}

} // namespace

Tween StartShake(const Owner& owner, Vector3 centre, const Shake& shake, std::function<void(const Vector3&)> apply) {
    const auto place = [points = TurningPoints(shake), centre, snapping = shake.snapping,
                        apply = std::move(apply)](float progress) {
        const Vector3 position = centre + OffsetAt(points, progress);
        apply(snapping ? glm::roundEven(position) : position);
    };
    // Each swing is eased by itself in `OffsetAt`; easing the whole as well would make the swings
    // uneven in length.
    return Tween(owner, shake.seconds, place).SetEase(Ease::Linear);
}

} // namespace Engine

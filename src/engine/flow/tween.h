#pragma once

#include <functional>
#include <memory>

#include "engine/base/math.h"
#include "engine/base/owner.h"
#include "engine/flow/ease.h"

namespace Engine {

/// How each pass of a looping tween follows the one before: from the start again, backwards, or on from its end.
ENGINE_ENUM(LoopKind, Restart, Yoyo, Incremental);

class TweenJob;

/// A handle to a movement that runs by itself, in game time, in the routines phase of every frame:
///
///     StartTween(*this, 0.0f, 1.0f, 0.3f, [this](float alpha) { SetAlpha(alpha); })
///         .SetEase(Ease::OutCubic)
///         .OnComplete([this] { Hide(); });
///
/// Nothing happens inside the call that starts it, even with a duration of 0. It ends when it completes, is disposed
/// or loses its owner; dropping the handle ends nothing. Every operation on an empty handle does nothing.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    /// `apply` is given the eased progress: 0 at the start and 1 at the end of the first pass.
    Tween(const Owner& owner, float seconds, std::function<void(float progress)> apply);

    /// True until the tween has ended.
    explicit operator bool() const { return Running() != nullptr; }
    /// Neither paused, completed nor ended.
    bool IsPlaying() const;

    const Tween& SetEase(Ease ease) const;
    const Tween& SetLoops(int passes, LoopKind kind = LoopKind::Restart) const;
    /// Called after the last value has been applied. Replaces an earlier callback.
    const Tween& OnComplete(std::function<void()> call) const;
    /// Makes the tween pause at its end, ready for `Restart`, where it would have ended.
    const Tween& KeepAfterCompletion() const;

    const Tween& Pause() const;
    /// Goes on from where it was paused. A completed tween stays at its end.
    void Resume() const;
    /// Applies the start value at once, and plays from there.
    void Restart() const;
    /// Ends the tween where it stands, without its callback.
    void Dispose() const;

private:
    std::shared_ptr<TweenJob> Running() const;

    std::weak_ptr<TweenJob> m_job;
};

/// A tween between two numbers, vectors or colours.
template <typename T>
class ValueTween : public Tween {
public:
    ValueTween() = default;
    ValueTween(const Owner& owner, T from, T to, float seconds, std::function<void(const T&)> apply)
        : ValueTween(owner, std::make_shared<Ends>(Ends{from, to}), seconds, std::move(apply)) {}

    using Tween::Restart;
    void Restart(const T& from, const T& to) const {
        if (const std::shared_ptr<Ends> ends = m_ends.lock()) {
            *ends = {from, to};
            Restart();
        }
    }

private:
    struct Ends {
        T from;
        T to;

        T At(float progress) const { return progress == 1.0f ? to : LerpUnclamped(from, to, progress); }
    };

    ValueTween(const Owner& owner, std::shared_ptr<Ends> ends, float seconds, std::function<void(const T&)> apply)
        : Tween(owner, seconds, [ends, apply = std::move(apply)](float progress) { apply(ends->At(progress)); }),
          m_ends(ends) {}

    std::weak_ptr<Ends> m_ends;
};

/// Hands `apply` a value that moves from `from` to `to`, with DEFAULT_EASE unless another is set.
template <typename T, typename Apply>
ValueTween<T> StartTween(const Owner& owner, T from, T to, float seconds, Apply apply) {
    return ValueTween<T>(owner, from, to, seconds, std::move(apply));
}

struct Shake {
    float seconds = 1.0f;
    /// How far it reaches along each axis.
    Vector3 strength{1.0f};
    /// Swings a second. There are at least two: out, and back.
    int vibrato = 10;
    /// Degrees by which a swing may stray from heading straight back.
    float randomness = 90.0f;
    /// Rounds the position to whole numbers.
    bool snapping = false;
    /// Makes each swing shorter than the one before.
    bool fadeOut = true;
};

/// Hands `apply` a position that swings at random about `centre`. Each pass ends there, so loops do not drift.
Tween StartShake(const Owner& owner, Vector3 centre, const Shake& shake, std::function<void(const Vector3&)> apply);

} // namespace Engine

/*
 * Turns scenario lines into a head pose. OnSequence starts either a timed track, which launches
 * shots as their times come, or a single shot; both go through StartShot, whose routines ease
 * position, rotation and focus over the following frames. The scenario's angle and the player's
 * turning are stored apart, and Step joins them with the running shakes into the pose for the
 * frame.
 */
#include "core/platform/phone/camera_director.h"

#include "engine/base/clock.h"

namespace Halvern {
namespace {

using Engine::FromEuler;
using Engine::NextFrame;
using Engine::ToEuler;
using ViewTurning::NormalizeAngle;

constexpr float RETURN_SECONDS = 0.5f;

/// Calls `step` with the time gone by in each frame of `seconds`, starting with 0 in this one.
Routine During(float seconds, std::function<void(float elapsed)> step = {}) {
    // The step never receives the full length, so callers set the end value themselves. With 0.5
    // seconds and frames of 0.2 it sees 0, 0.2 and 0.4. A length of zero neither calls it nor
    // waits a frame.
    for (float elapsed = 0; elapsed < seconds;) {
        if (step) {
            step(elapsed);
        }
        elapsed += Engine::Time::Delta();
        co_await NextFrame();
    }
}

} // namespace

void CameraDirector::SetData(std::shared_ptr<const LineData> lines, std::shared_ptr<const TrackData> tracks) {
    _sequenceCameraTransforms = std::move(lines);
    _timeSpecificationCameraData = std::move(tracks);
}

void CameraDirector::OnSequence(int sequenceIndex, int line) {
    if (!_sequenceCameraTransforms || !_timeSpecificationCameraData) {
        return;
    }
    const auto* settings = _timeSpecificationCameraData->Find(sequenceIndex, line);
    // Cleared by a line without a track even if it has no move either; a running track sees this
    // when it next resumes and ends.
    _isTimeSpecificationSequence = settings != nullptr;
    if (_isTimeSpecificationSequence) {
        StartRoutine(*this, OnTimeSpecificationSequenceAsync(settings->TimeSpecificationCameraTransforms));
        return;
    }

    const auto* entry = _sequenceCameraTransforms->Find(sequenceIndex, line);
    if (entry == nullptr) {
        return;
    }
    StartShot(*entry, entry->Rotation);
    if (entry->EnableShake) {
        _shakes.emplace_back(*entry);
    }
    // The shake just added is checked too. Quit does not remove anything here: Step drops a shake
    // once it reports that it has ended.
    for (CameraShake& shake : _shakes) {
        if (shake.EndsAt(sequenceIndex, line)) {
            shake.Quit();
        }
    }
}

void CameraDirector::Stop() {
    EndActivities();
    _isTimeSpecificationSequence = false;
    _shakes.clear();
    if (_depthOfField) {
        _depthOfField->SetEnabled(false);
    }
}

void CameraDirector::Turn(Vector2 input, const ViewTurning::Feel& feel) {
    _eyeCameraRotation = ViewTurning::Step(_eyeCameraRotation, input, m_range, feel);
}

void CameraDirector::ReturnToLastAngle() {
    const Timing timing{RETURN_SECONDS, CameraEasing::Kind::EaseInOut};
    // Storing the handle here makes CanPlayerTurn false until the view is back at the latest
    // shot's angle.
    _eyeCameraRotationRoutine =
        StartRoutine(*this, RotateEyeCamera(FromEuler(Vector3(_lastEyeCameraRotation, 0)), timing));
}

CameraDirector::Pose CameraDirector::Step(float delta) {
    std::erase_if(_shakes, [](const CameraShake& shake) { return shake.IsEnded(); });
    Vector3 offset(0.0f);
    Vector3 angles(0.0f);
    for (CameraShake& shake : _shakes) {
        if (shake.ShakeKind() == CameraShake::Kind::Position) {
            offset += shake.UpdatePosition(delta);
        } else if (shake.ShakeKind() == CameraShake::Kind::Rotation) {
            angles += shake.UpdateRotation(delta);
        }
    }
    // Base and turn are added as angles so the horizon stays level: pitch 30 plus a turn of yaw 40
    // gives (30, 40, 0), where multiplying the rotations would bring in roll. The shake is
    // multiplied on the right and so acts along the axes of the turned view.
    return {_eyeCameraPosition + offset,
            FromEuler(ToEuler(_eyeCameraBaseRotation) + ToEuler(_eyeCameraRotation)) * FromEuler(angles)};
}

void CameraDirector::StartShot(const LineData::Move& shot, Vector2 angle) {
    // The old routines write to the same fields as the new ones and would fight them if left
    // running.
    StopShot();
    _lastEyeCameraRotation = angle;
    // The new range applies at once, even while the shot's own movement is still waiting out its
    // delay.
    m_range = {shot.AllowRotation, shot.LimitRotation};
    const Vector3 angles(_lastEyeCameraRotation, 0);
    Log::Info("Set eye camera angle to{0}", angles);

    // Move and turn share length and easing but wait separately: with a duration of 2 and a
    // position delay of 1, the move ends after about 3 seconds.
    const Timing move{shot.Duration, shot.Easing, shot.PositonDelay};
    const Timing turn{shot.Duration, shot.Easing, shot.RotationDelay};
    _eyeCameraPositionRoutine = StartRoutine(*this, TranslateEyeCamera(shot.Position, move));
    _eyeCameraRotationRoutine = StartRoutine(*this, RotateEyeCamera(FromEuler(angles), turn));

    if (_depthOfField) {
        // The blur is switched at once; only the lens values wait for the delay and are eased.
        _depthOfField->SetEnabled(shot.EnableDepthOfField);
        if (shot.EnableDepthOfField) {
            const Vector3 lens(shot.FocusDistance, shot.Aperture, shot.FocalLength);
            const Timing focus{shot.DepthOfFieldDuration, shot.DepthOfFieldEasing, shot.DepthOfFieldDelay};
            _eyeCameraDepthOfFieldRoutine = StartRoutine(*this, EasingDepthOfField(lens, focus));
        }
    }
}

void CameraDirector::StopShot() {
    _eyeCameraPositionRoutine.Dispose();
    _eyeCameraRotationRoutine.Dispose();
    _eyeCameraDepthOfFieldRoutine.Dispose();
}

// The track is held by value, so it outlives a SetData call that replaces the asset while this
// routine is suspended.
Routine CameraDirector::OnTimeSpecificationSequenceAsync(std::shared_ptr<const Track> track) {
    auto next = track->Transforms.begin();
    float elapsed = 0;
    while (_isTimeSpecificationSequence) {
        elapsed += Engine::Time::Delta();
        Log::Info("<color=yellow>Time:{0:N2}</color>", elapsed);
        // Entries must be in order of time, as only the next one is examined. At most one starts
        // per frame, so two that are due together start on successive frames, the later one
        // cutting off the earlier.
        if (next != track->Transforms.end() && next->Time <= elapsed) {
            StartShot(*next, Vector2(next->Rotation));
            ++next;
        }
        co_await NextFrame();
    }
}

Routine CameraDirector::TranslateEyeCamera(Vector3 toPosition, Timing timing) {
    co_await During(timing.delay);
    const CameraEasing::Function ease = CameraEasing::Of(timing.easing);
    // Read after the delay, so the move begins wherever the camera is by then. The easing takes
    // the change and not the target: from 2 to 5 it is given 2 and 3.
    const Vector3 from = _eyeCameraPosition;
    co_await During(timing.duration, [&](float elapsed) {
        _eyeCameraPosition = ease(elapsed, from, toPosition - from, timing.duration);
    });
    _eyeCameraPosition = toPosition;
}

Routine CameraDirector::RotateEyeCamera(Quaternion toBaseRotation, Timing timing) {
    co_await During(timing.delay);
    const CameraEasing::Function ease = CameraEasing::Of(timing.easing);
    // The same orientation can have different angles, such as 350 and -10 degrees, so start and
    // target are normalised before they are subtracted.
    const Vector3 fromBase = NormalizeAngle(ToEuler(_eyeCameraBaseRotation));
    const Vector3 fromTurn = NormalizeAngle(ToEuler(_eyeCameraRotation));
    const Vector3 to = NormalizeAngle(ToEuler(toBaseRotation));
    co_await During(timing.duration, [&](float elapsed) {
        _eyeCameraBaseRotation = FromEuler(ease(elapsed, fromBase, to - fromBase, timing.duration));
        // The player's turn shrinks to zero while the base travels to its target. With base yaw
        // 10, turn 20 and target 40, the view goes from 30 to 40 without a jump.
        _eyeCameraRotation = FromEuler(ease(elapsed, fromTurn, -fromTurn, timing.duration));
    });
    _eyeCameraBaseRotation = FromEuler(to);
    _eyeCameraRotation = Engine::NO_ROTATION;
}

Routine CameraDirector::EasingDepthOfField(Vector3 toLens, Timing timing) {
    // The vector only bundles three lens values so that one easing call serves them all; its order
    // must match the one in StartShot.
    const auto setLens = [this](Vector3 lens) {
        _depthOfField->SetFocusDistance(lens.x);
        _depthOfField->SetAperture(lens.y);
        _depthOfField->SetFocalLength(lens.z);
    };
    co_await During(timing.delay);
    const CameraEasing::Function ease = CameraEasing::Of(timing.easing);
    const Vector3 from(_depthOfField->FocusDistance(), _depthOfField->Aperture(), _depthOfField->FocalLength());
    co_await During(timing.duration,
                    [&](float elapsed) { setLens(ease(elapsed, from, toLens - from, timing.duration)); });
    setLens(toLens);
}

} // namespace Halvern

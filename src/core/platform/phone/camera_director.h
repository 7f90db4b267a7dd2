#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/platform/phone/camera_easing.h"
#include "core/platform/phone/camera_shake.h"
#include "core/platform/phone/view_turning.h"
#include "engine/render/depth_of_field.h"
#include "foundation/camera/time_specification_camera_data.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// The phone's stand-in for a tracked head. Scenario lines move, turn, blur and shake the view as the camera data
/// says, and the player turns it further within the range that they give. `VRPlatformNone` owns it.
///
/// A line that is in neither data asset changes nothing, and so does every line until the assets have been given.
class CameraDirector : public Engine::Owner {
public:
    using LineData = Brannock::SequenceCameraTransforms;
    using TrackData = Brannock::TimeSpecificationCameraData;
    using Track = Brannock::TimeSpecificationCameraTransforms;

    /// The head's local pose.
    struct Pose {
        Vector3 position{0.0f};
        Quaternion rotation = Engine::NO_ROTATION;
    };

    void SetData(std::shared_ptr<const LineData> lines, std::shared_ptr<const TrackData> tracks);
    /// Without one, lines leave the focus alone.
    void SetDepthOfField(Ref<Engine::DepthOfField> depthOfField) { _depthOfField = depthOfField; }

    /// Starts the line's timed track, or else ends the running tracks and starts the line's move.
    void OnSequence(int sequenceIndex, int line);
    /// Ends every move, track and shake where it stands, and switches the blur off.
    void Stop();

    void ResetPosition() { _eyeCameraPosition = Vector3(0.0f); }
    void ResetBaseRotation() { _eyeCameraBaseRotation = Engine::NO_ROTATION; }
    void SetRange(const ViewTurning::Range& range) { m_range = range; }

    /// False while the camera is being turned for the player, and while the range is locked.
    bool CanPlayerTurn() const { return !_eyeCameraRotationRoutine && !m_range.IsLocked(); }
    void Turn(Vector2 input, const ViewTurning::Feel& feel);
    /// Eases the player's turning away.
    void ReturnToLastAngle();

    /// Moves the shakes on by one frame.
    Pose Step(float delta);

private:
    struct Timing {
        float duration = 0;
        CameraEasing::Kind easing{};
        float delay = 0;
    };

    void StartShot(const LineData::Move& shot, Vector2 angle);
    void StopShot();

    Routine OnTimeSpecificationSequenceAsync(std::shared_ptr<const Track> track);
    Routine TranslateEyeCamera(Vector3 toPosition, Timing timing);
    Routine RotateEyeCamera(Quaternion toBaseRotation, Timing timing);
    Routine EasingDepthOfField(Vector3 toLens, Timing timing);

    std::shared_ptr<const LineData> _sequenceCameraTransforms;
    std::shared_ptr<const TrackData> _timeSpecificationCameraData;
    Ref<Engine::DepthOfField> _depthOfField;

    Vector3 _eyeCameraPosition{0.0f};
    /// The angle that the scenario has set, and the player's turning on top of it.
    Quaternion _eyeCameraBaseRotation = Engine::NO_ROTATION;
    Quaternion _eyeCameraRotation = Engine::NO_ROTATION;
    ViewTurning::Range m_range;
    /// Pitch and yaw of the latest shot.
    Vector2 _lastEyeCameraRotation{0.0f};

    RoutineHandle _eyeCameraPositionRoutine;
    RoutineHandle _eyeCameraRotationRoutine;
    RoutineHandle _eyeCameraDepthOfFieldRoutine;
    bool _isTimeSpecificationSequence = false;
    std::vector<CameraShake> _shakes;
};

} // namespace Halvern

#pragma once

#include "foundation/camera/sequence_camera_transforms.h"
#include "foundation/engine_types.h"

/// The curves of the camera's moves. Each gives the value after `elapsedTime` of a move by `change` from `start`.
namespace Halvern::CameraEasing {

using Kind = Brannock::SequenceCameraTransforms::Easing;
using Function = Vector3 (*)(float elapsedTime, Vector3 start, Vector3 change, float duration);

Vector3 Linear(float elapsedTime, Vector3 start, Vector3 change, float duration);
Vector3 EaseIn(float elapsedTime, Vector3 start, Vector3 change, float duration);
Vector3 EaseOut(float elapsedTime, Vector3 start, Vector3 change, float duration);
Vector3 EaseInOut(float elapsedTime, Vector3 start, Vector3 change, float duration);

/// `Linear` for a kind that has no name.
Function Of(Kind kind);

} // namespace Halvern::CameraEasing

/*
 * Names the fields of the camera moves for loading and looks up the move for a scenario line. The
 * Describe functions tie each key to a member, so a key changed here no longer matches data
 * written under the old one.
 */
#include "foundation/camera/sequence_camera_transforms.h"

#include <algorithm>

namespace Halvern::Brannock {

ENGINE_DATA_ASSET(SequenceCameraTransforms);

void SequenceCameraTransforms::Move::Describe(Engine::Fields& fields) {
    fields("Position", Position)("AllowRotation", AllowRotation)("LimitRotation", LimitRotation);
    fields("Duration", Duration)("PositonDelay", PositonDelay)("RotationDelay", RotationDelay)("Easing", Easing);
    fields("EnableDepthOfField", EnableDepthOfField)("FocusDistance", FocusDistance)("Aperture", Aperture);
    fields("FocalLength", FocalLength)("DepthOfFieldDuration", DepthOfFieldDuration);
    fields("DepthOfFieldEasing", DepthOfFieldEasing)("DepthOfFieldDelay", DepthOfFieldDelay);
}

void SequenceCameraTransforms::SequenceCameraTransform::Describe(Engine::Fields& fields) {
    // The struct's own Describe hides this one, so without the call the position, easing and focus
    // fields would be left out.
    Move::Describe(fields);
    fields("SequenceIndex", SequenceIndex)("Line", Line)("Rotation", Rotation);
    fields("EnableShake", EnableShake)("ShakeWidth", ShakeWidth)("ShakeFrequency", ShakeFrequency);
    fields("ShakeType", ShakeType)("ShakeDirection", ShakeDirection)("ShakeKind", ShakeKind);
    fields("ShakeDelay", ShakeDelay)("ShakeDuration", ShakeDuration);
    fields("ShakeToSequenceIndex", ShakeToSequenceIndex)("ShakeToLine", ShakeToLine);
}

auto SequenceCameraTransforms::Find(int sequenceIndex, int line) const -> const SequenceCameraTransform* {
    const auto found = std::ranges::find_if(Transforms, [=](const SequenceCameraTransform& entry) {
        return entry.SequenceIndex == sequenceIndex && entry.Line == line;
    });
    return found == Transforms.end() ? nullptr : &*found;
}

} // namespace Halvern::Brannock

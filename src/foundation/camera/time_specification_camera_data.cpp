/*
 * Prepares timed camera tracks and finds the one for a scenario line. Loading puts the poses of a
 * track in order of time, and the settings make sure that each entry has a track and that it is
 * sorted.
 */
#include "foundation/camera/time_specification_camera_data.h"

#include <algorithm>

namespace Halvern::Brannock {

ENGINE_DATA_ASSET(TimeSpecificationCameraTransforms);
ENGINE_DATA_ASSET(TimeSpecificationCameraData);

TimeSpecificationCameraTransforms::TimeSpecificationCameraTransform::TimeSpecificationCameraTransform() {
    // Widens the horizontal range to a 16:9 screen: a limit of 90 would become 160 across and 90
    // up and down.
    const Vector2 screenShape(16.0f / 9.0f, 1.0f);
    AllowRotation = screenShape * Allow;
    LimitRotation = screenShape * Limit;
}

void TimeSpecificationCameraTransforms::TimeSpecificationCameraTransform::Describe(Engine::Fields& fields) {
    Move::Describe(fields);
    fields("Time", Time)("Rotation", Rotation);
}

void TimeSpecificationCameraTransforms::OnLoaded(const Engine::AssetSource& /*source*/) {
    const auto time = &TimeSpecificationCameraTransform::Time;
    // OnLoaded can run again on a track that several settings share; the check keeps the later
    // runs from writing to it. The stable sort leaves poses of equal time in their listed order,
    // so times 4, 1, 4 become 1, 4, 4 with the first 4 still ahead.
    if (!std::ranges::is_sorted(Transforms, {}, time)) {
        std::ranges::stable_sort(Transforms, {}, time);
    }
}

void TimeSpecificationCameraData::TimeSpecificationCameraSettings::Describe(Engine::Fields& fields) {
    fields("SequenceIndex", SequenceIndex)("Line", Line);
    fields("TimeSpecificationCameraTransforms", TimeSpecificationCameraTransforms);
}

void TimeSpecificationCameraData::OnLoaded(const Engine::AssetSource& source) {
    for (const TimeSpecificationCameraSettings& entry : Settings) {
        // Has to precede the call below, which follows the pointer.
        if (!entry.TimeSpecificationCameraTransforms) {
            source.Fail(Format("expected a track for line {0} of scenario {1}", entry.Line, entry.SequenceIndex));
        }
        // A track that is written in place has no load of its own to sort it.
        entry.TimeSpecificationCameraTransforms->OnLoaded(source);
    }
}

auto TimeSpecificationCameraData::Find(int sequenceIndex, int line) const -> const TimeSpecificationCameraSettings* {
    const auto found = std::ranges::find_if(Settings, [=](const TimeSpecificationCameraSettings& entry) {
        return entry.SequenceIndex == sequenceIndex && entry.Line == line;
    });
    return found == Settings.end() ? nullptr : &*found;
}

} // namespace Halvern::Brannock

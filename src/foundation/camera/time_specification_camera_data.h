#pragma once

#include "foundation/camera/sequence_camera_transforms.h"

namespace Halvern::Brannock {

/// A camera track: poses by time. They are put in order of time when the track is loaded.
class TimeSpecificationCameraTransforms : public Engine::DataAsset {
public:
    /// A pose's vertical turning ranges in degrees, unless it sets its own. The horizontal ones are 16/9 of them.
    static constexpr float Allow = 45.0f;
    static constexpr float Limit = 60.0f;

    struct TimeSpecificationCameraTransform : SequenceCameraTransforms::Move {
        TimeSpecificationCameraTransform();
        void Describe(Engine::Fields& fields);

        /// Seconds from the track's start.
        float Time = 0.0f;
        /// Pitch and yaw; z is not used.
        Vector3 Rotation{0.0f};
    };

    void Describe(Engine::Fields& fields) override { fields("Transforms", Transforms); }
    void OnLoaded(const Engine::AssetSource& source) override;

    std::vector<TimeSpecificationCameraTransform> Transforms;
};

/// The scenario lines that start a camera track, in place of any move of their own. An entry without a track fails the
/// load.
class TimeSpecificationCameraData : public Engine::DataAsset {
public:
    static constexpr std::string_view ADDRESS = "Assets/Brannock/Data/TimeSpecificationCameraData.asset";

    struct TimeSpecificationCameraSettings {
        void Describe(Engine::Fields& fields);

        int SequenceIndex = 0;
        int Line = 0;
        std::shared_ptr<Brannock::TimeSpecificationCameraTransforms> TimeSpecificationCameraTransforms;
    };

    void Describe(Engine::Fields& fields) override { fields("Settings", Settings); }
    void OnLoaded(const Engine::AssetSource& source) override;

    /// The first entry for the line; null when it has none.
    const TimeSpecificationCameraSettings* Find(int sequenceIndex, int line) const;

    std::vector<TimeSpecificationCameraSettings> Settings;
};

} // namespace Halvern::Brannock

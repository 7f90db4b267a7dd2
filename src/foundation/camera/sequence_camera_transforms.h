#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "foundation/engine_types.h"

namespace Halvern::Brannock {

/// The camera direction of the flat screen: one move for each scenario line that has any. Data only; the phone
/// platform loads it and acts on it. Angles are degrees and times seconds.
class SequenceCameraTransforms : public Engine::DataAsset {
public:
    static constexpr std::string_view ADDRESS = "Assets/Brannock/Data/SequenceCameraTransforms.asset";

    /// The player's turning range before any line sets one.
    static constexpr float Limit = 60.0f;
    static constexpr float Allow = 0.0f;

    ENGINE_NESTED_ENUM(Easing, Linear, EaseIn, EaseOut, EaseInOut);
    /// Whether a shake ends after a time or on a given line.
    ENGINE_NESTED_ENUM(ShakeType, Duration, Sequence);
    ENGINE_NESTED_ENUM(ShakeDirection, AllDirection, Vertical, Horizontal);
    ENGINE_NESTED_ENUM(ShakeKind, Position, Rotation);

    /// What a line's move and a timed pose have in common.
    struct Move {
        void Describe(Engine::Fields& fields);

        Vector3 Position{0.0f};
        /// Horizontal and vertical: the range in which the player turns freely, and the one at whose half the pull
        /// back is full. With both at zero the player cannot turn.
        Vector2 AllowRotation{0.0f};
        Vector2 LimitRotation{0.0f};
        float Duration = 0.0f;
        float PositonDelay = 0.0f;
        float RotationDelay = 0.0f;
        SequenceCameraTransforms::Easing Easing{};

        bool EnableDepthOfField = false;
        float FocusDistance = 3.0f;
        float Aperture = 5.6f;
        float FocalLength = 50.0f;
        float DepthOfFieldDuration = 0.0f;
        SequenceCameraTransforms::Easing DepthOfFieldEasing{};
        float DepthOfFieldDelay = 0.0f;
    };

    struct SequenceCameraTransform : Move {
        void Describe(Engine::Fields& fields);

        /// The scenario, and the index of the command in it.
        int SequenceIndex = 0;
        int Line = 0;
        /// Pitch and yaw.
        Vector2 Rotation{0.0f};

        bool EnableShake = false;
        /// A distance, or 50 degrees to the unit.
        float ShakeWidth = 0.0f;
        /// New targets a second.
        float ShakeFrequency = 0.0f;
        SequenceCameraTransforms::ShakeType ShakeType{};
        SequenceCameraTransforms::ShakeDirection ShakeDirection{};
        float ShakeDelay = 0.0f;
        float ShakeDuration = 0.0f;
        int ShakeToSequenceIndex = 0;
        int ShakeToLine = 0;
        SequenceCameraTransforms::ShakeKind ShakeKind{};
    };

    void Describe(Engine::Fields& fields) override { fields("Transforms", Transforms); }

    /// The first entry for the line; null when it has none.
    const SequenceCameraTransform* Find(int sequenceIndex, int line) const;

    std::vector<SequenceCameraTransform> Transforms;
};

} // namespace Halvern::Brannock

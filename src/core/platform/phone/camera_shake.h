#pragma once

#include "foundation/camera/sequence_camera_transforms.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// One shake of the camera: it glides from rest through a new random target every period, and back to rest over one
/// more period when its time is up. A shake of frequency 0 does nothing, and never ends.
class CameraShake {
public:
    using Entry = Brannock::SequenceCameraTransforms::SequenceCameraTransform;
    using Kind = Brannock::SequenceCameraTransforms::ShakeKind;

    explicit CameraShake(const Entry& entry);

    Kind ShakeKind() const { return m_kind; }
    bool IsEnded() const { return m_isEnded; }
    /// Whether this is the line that it lasts until.
    bool EndsAt(int sequenceIndex, int line) const;
    /// Starts the way back to rest.
    void Quit() { m_duration = m_elapsedTime; }

    /// One frame of a position shake, as an offset.
    Vector3 UpdatePosition(float delta);
    /// One frame of a rotation shake, as Euler angles.
    Vector3 UpdateRotation(float delta);

private:
    /// `sideways` and `upwards` say which of x and y the shake may move when it is horizontal or vertical.
    Vector3 Update(float delta, float amplitude, Vector3 sideways, Vector3 upwards);
    Vector3 DrawTarget(float amplitude, Vector3 sideways, Vector3 upwards) const;

    Kind m_kind;
    Brannock::SequenceCameraTransforms::ShakeType m_type;
    Brannock::SequenceCameraTransforms::ShakeDirection m_direction;
    float m_width;
    float m_frequency;
    float m_delay;
    float m_duration;
    int m_toSequenceIndex;
    int m_toLine;

    float m_delayElapsedTime = 0;
    float m_elapsedTime = 0;
    int m_segment = -1;
    Vector3 m_previousTarget{0.0f};
    Vector3 m_target{0.0f};
    bool m_isEnded = false;
};

} // namespace Halvern

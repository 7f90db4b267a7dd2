#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// While enabled, blurs what is out of focus for the cameras on and under its object, as a lens on 35 mm film would
/// if a world unit were a metre. For a clear effect take a focal length near 100 and an aperture near 2.
class DepthOfField : public Component {
public:
    void Describe(Fields& fields) override;

    /// In world units.
    float FocusDistance() const { return m_focusDistance; }
    void SetFocusDistance(float distance) { m_focusDistance = distance; }
    /// The f-number: smaller blurs more.
    float Aperture() const { return m_aperture; }
    void SetAperture(float aperture) { m_aperture = aperture; }
    /// In millimetres: longer blurs more.
    float FocalLength() const { return m_focalLength; }
    void SetFocalLength(float millimetres) { m_focalLength = millimetres; }

    /// The radius to which a point infinitely far away is blurred, as a fraction of the picture's height.
    float FarBlurRadius() const;

private:
    float m_focusDistance = 10;
    float m_aperture = 5.6f;
    float m_focalLength = 50;
};

} // namespace Engine

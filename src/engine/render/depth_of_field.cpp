/*
 * Turns the settings of a lens into a blur radius, working in millimetres until the last step
 * divides by the height of the film.
 */
#include "engine/render/depth_of_field.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float FILM_HEIGHT_MILLIMETRES = 24;
constexpr float MILLIMETRES_PER_UNIT = 1000;
constexpr float WIDEST_APERTURE = 0.1f;

} // namespace

ENGINE_COMPONENT(DepthOfField);

void DepthOfField::Describe(Fields& fields) {
    fields("m_focusDistance", m_focusDistance)("m_aperture", m_aperture)("m_focalLength", m_focalLength);
}

float DepthOfField::FarBlurRadius() const {
    // Focusing at or within the focal length would otherwise divide by zero or give a negative
    // radius.
    const float beyondLens = std::max(m_focusDistance * MILLIMETRES_PER_UNIT - m_focalLength, 1.0f);
    // The defaults give 50 * 50 / (5.6 * 9950), about 0.045 mm, and so a radius near 0.0009.
    const float diameter = m_focalLength * m_focalLength / (std::max(m_aperture, WIDEST_APERTURE) * beyondLens);
    return diameter / 2 / FILM_HEIGHT_MILLIMETRES;
}

} // namespace Engine

/*
 * Converts points between the world, the viewport and the screen, and builds the matrices for
 * drawing. Both rest on ViewSizeAt(), which works out the size of the view from the clamped field
 * of view and the aspect, so that they agree. Enabling a camera puts it in Scenery's list, which
 * Main() searches.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/services.h"
#include "engine/input/screen.h"
#include "engine/render/scenery.h"

namespace Engine {
namespace {

// At zero the view would have no size, and WorldToViewportPoint() divides by that size.
constexpr float NARROWEST_DEGREES = 0.01f;
constexpr float WIDEST_DEGREES = 179;
constexpr float LEAST_DISTANCE = 0.0001f;

} // namespace

ENGINE_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    const std::vector<Ref<Camera>>& cameras = Service<Scenery>().Cameras();
    const auto main = std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return camera->m_main; });
    return main == cameras.end() ? nullptr : *main;
}

void Camera::Describe(Fields& fields) {
    fields("m_main", m_main)("m_overlay", m_overlay)("m_depth", m_depth);
    fields("m_fieldOfView", m_fieldOfView)("m_nearClip", m_nearClip)("m_farClip", m_farClip);
    fields("m_clearColor", m_clearColor)("m_cullingMask", m_cullingMask)("m_targetTexture", m_targetTexture);
}

Vector2 Camera::PixelSize() const {
    return m_targetTexture ? Vector2(m_targetTexture->Width(), m_targetTexture->Height()) : Screen::Size();
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Vector2 Camera::ViewSizeAt(float distance) const {
    const float angle = Clamp(m_fieldOfView, NARROWEST_DEGREES, WIDEST_DEGREES) * DEGREES_TO_RADIANS;
    // At 90 degrees and a distance of 2 the height is 2 * 2 * tan(45) = 4. A negative distance
    // gives a negative size.
    return Vector2(Aspect(), 1) * (2 * distance * std::tan(angle / 2));
}

Matrix4 Camera::ViewMatrix() const {
    // translate() multiplies on the right, so a point is moved first and turned after.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    const float nearClip = std::max(m_nearClip, LEAST_DISTANCE);
    const float farClip = std::max(m_farClip, nearClip + LEAST_DISTANCE);
    const Vector2 half = ViewSizeAt(nearClip) / 2.0f;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return WorldToViewportPoint(world) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(screen / Vector3(PixelSize(), 1));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 seen = Object().InverseTransformDirection(world - Object().Position());
    // A point level with the camera would divide by zero. One behind it comes out mirrored, which
    // ViewportToWorldPoint() undoes, given the same negative z.
    const float distance = std::abs(seen.z) < LEAST_DISTANCE ? LEAST_DISTANCE : seen.z;
    return {Vector2(seen) / ViewSizeAt(distance) + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector3 seen((Vector2(viewport) - 0.5f) * ViewSizeAt(viewport.z), viewport.z);
    return Object().Position() + Object().TransformDirection(seen);
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Vector3 direction = Object().TransformDirection({(screen / PixelSize() - 0.5f) * ViewSizeAt(1), 1});
    // In camera space the direction has a z of 1, so scaling it by the near clip reaches the near
    // plane off-centre too. Normalised first, it would fall short there.
    return {Object().Position() + direction * m_nearClip, Normalized(direction)};
}

void Camera::OnEnable() {
    Service<Scenery>().Add(*this);
}

void Camera::OnDisable() {
    Service<Scenery>().Remove(*this);
}

} // namespace Engine

/*
 * Derives world poses from local ones and turns world values back into local ones. `World` caches
 * its result together with the parent version it was built from, so a change higher up is noticed
 * at the next read and a parent needs no list of its children. The world setters go through the
 * parent's pose and end in the local setters, which mark the cache stale.
 */
#include "engine/scene/transform.h"

namespace Engine {
namespace {

Vector3 DivideOrZero(const Vector3& value, const Vector3& divisor) {
    const auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {divide(value.x, divisor.x), divide(value.y, divisor.y), divide(value.z, divisor.z)};
}

/// A mirrored parent also mirrors the way its children turn. Its own inverse.
Quaternion Mirrored(const Quaternion& rotation, const Vector3& scale) {
    // Two negative signs cancel out: with scale (-1, 1, 1) the x part stays and the y and z parts
    // flip.
    const Vector3 sign = glm::mix(Vector3(1.0f), Vector3(-1.0f), glm::lessThan(scale, Vector3(0.0f)));
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

} // namespace

Vector3 Transform::WorldScale() const {
    // Undoing the rotation leaves the scale on the diagonal, negative where an axis is mirrored.
    const glm::mat3 unrotated = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(WorldMatrix());
    return {unrotated[0].x, unrotated[1].y, unrotated[2].z};
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(m_parentTransform ? m_parentTransform->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    if (!m_parentTransform) {
        SetLocalRotation(rotation);
        return;
    }
    const Quaternion relative = glm::normalize(glm::conjugate(m_parentTransform->Rotation()) * rotation);
    // `World` mirrors the local rotation before use, so mirroring once more here cancels that.
    SetLocalRotation(Mirrored(relative, m_parentTransform->World().signs));
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    if (const Vector3 direction = Normalized(target - Position()); direction != Vector3(0.0f)) {
        SetRotation(LookRotation(direction, up));
    }
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = m_parentTransform ? m_parentTransform->InverseTransformPoint(world) : world;
    // Undoes move, turn and scale in that order. With position (1, 0, 0), no rotation and scale 2,
    // the point (5, 0, 0) becomes (2, 0, 0).
    return DivideOrZero(glm::conjugate(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

void Transform::SetParentTransform(const Transform* parent, bool keepsWorldPose) {
    if (!keepsWorldPose) {
        m_parentTransform = parent;
        // The version alone would not do, since a new parent's may happen to equal the stored one.
        m_world.isStale = true;
        return;
    }
    // Read before the parent changes, as all three depend on it.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    SetParentTransform(parent, false);
    SetPosition(position);
    SetRotation(rotation);
    // At local scale 1, `WorldScale` shows what the parent contributes. A former world scale of 6
    // under a parent of 2 gives 3.
    SetLocalScale(Vector3(1.0f));
    SetLocalScale(DivideOrZero(scale, WorldScale()));
}

const Transform::WorldPose& Transform::World() const {
    // Asking the parent first brings the whole chain up to date before versions are compared.
    const WorldPose* parent = m_parentTransform ? &m_parentTransform->World() : nullptr;
    if (!m_world.isStale && (!parent || parent->version == m_world.parentVersion)) {
        return m_world;
    }
    m_world.matrix = Compose(m_localPosition, m_localRotation, m_localScale);
    m_world.rotation = m_localRotation;
    m_world.signs = m_localScale;
    if (parent) {
        m_world.matrix = parent->matrix * m_world.matrix;
        m_world.rotation = parent->rotation * Mirrored(m_localRotation, parent->signs);
        m_world.signs *= parent->signs;
        m_world.parentVersion = parent->version;
    }
    m_world.isStale = false;
    // Tells the children, at their next read, that their own cache is out of date.
    ++m_world.version;
    return m_world;
}

} // namespace Engine

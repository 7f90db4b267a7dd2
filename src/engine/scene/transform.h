#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace Engine {

/// A pose relative to a parent. World values are worked out when they are read, and kept until something above changes.
class Transform {
public:
    const Vector3& LocalPosition() const { return m_localPosition; }
    const Quaternion& LocalRotation() const { return m_localRotation; }
    const Vector3& LocalScale() const { return m_localScale; }
    Vector3 LocalEulerAngles() const { return ToEuler(m_localRotation); }
    void SetLocalPosition(const Vector3& position) { Change(m_localPosition, position); }
    void SetLocalRotation(const Quaternion& rotation) { Change(m_localRotation, rotation); }
    void SetLocalScale(const Vector3& scale) { Change(m_localScale, scale); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const { return World().rotation; }
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a parent is both rotated and scaled unevenly.
    Vector3 WorldScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(FromEuler(degrees)); }

    Vector3 Right() const { return Rotation() * RIGHT; }
    Vector3 Up() const { return Rotation() * UP; }
    Vector3 Forward() const { return Rotation() * FORWARD; }
    /// Stays as it is when the target lies on the position.
    void LookAt(const Vector3& target, const Vector3& up = UP);

    const Matrix4& WorldMatrix() const { return World().matrix; }
    Vector3 TransformPoint(const Vector3& local) const { return MultiplyPoint(WorldMatrix(), local); }
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::conjugate(Rotation()) * world; }

    /// Differs from its last reading whenever the world pose may have changed.
    std::uint32_t WorldVersion() const { return World().version; }

protected:
    void SetParentTransform(const Transform* parent, bool keepsWorldPose);

private:
    struct WorldPose {
        Matrix4 matrix{1.0f};
        Quaternion rotation = NO_ROTATION;
        /// The product of the scales down to here, of which only the signs are of use.
        Vector3 signs{1.0f};
        std::uint32_t version = 0;
        std::uint32_t parentVersion = 0;
        bool isStale = true;
    };

    template <typename T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            m_world.isStale = true;
        }
    }
    const WorldPose& World() const;

    const Transform* m_parentTransform = nullptr;
    Vector3 m_localPosition{0.0f};
    Quaternion m_localRotation = NO_ROTATION;
    Vector3 m_localScale{1.0f};
    mutable WorldPose m_world;
};

} // namespace Engine

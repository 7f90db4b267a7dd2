#pragma once

#include <optional>
#include <span>

#include "engine/scene/component.h"

namespace Engine {

/// A volume in its object's space that pointer rays can hit while it is enabled. Nothing else collides with it.
class Collider : public Component {
public:
    static std::span<Collider* const> Enabled();

    void Describe(Fields& fields) override;

    const Vector3& Center() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    Vector3 WorldCenter() const { return Object().TransformPoint(m_center); }
    /// How far along the ray it enters the volume. A ray that starts inside does not hit.
    std::optional<float> Raycast(const Ray& ray) const;

protected:
    /// The same about the origin, in lengths of the ray's direction, which is not a unit vector.
    virtual std::optional<float> RaycastShape(const Ray& ray) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 m_center{0};
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    const Vector3& Size() const { return m_size; }
    void SetSize(const Vector3& size) { m_size = size; }

private:
    std::optional<float> RaycastShape(const Ray& ray) const override;

    Vector3 m_size{1};
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

private:
    std::optional<float> RaycastShape(const Ray& ray) const override;

    float m_radius = 0.5f;
};

/// Upright; its height includes the two round ends.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    float Height() const { return m_height; }
    void SetHeight(float height) { m_height = height; }

private:
    std::optional<float> RaycastShape(const Ray& ray) const override;

    float m_radius = 0.5f;
    float m_height = 2;
};

} // namespace Engine

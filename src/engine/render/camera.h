#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/frustum.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Looks along its object's +Z in perspective; the object's scale is ignored. Enabled cameras draw in order of depth,
/// lowest first. A camera that clears to a colour starts a picture, which gets anti-aliasing, render scale and depth
/// of field; an overlay camera draws over the finished picture, at full sharpness, with a depth buffer of its own.
///
/// A screen point is in pixels from the bottom left, with z the distance in front of the camera. A viewport point is
/// the same with x and y from 0 to 1. The conversions need no drawing and work on a disabled camera.
class Camera : public Component {
public:
    /// The first enabled camera that is marked `m_main`, or empty.
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;

    /// Vertical, in degrees, as set; drawing and the conversions keep it between 0.01 and 179.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float NearClip() const { return m_nearClip; }
    void SetNearClip(float distance) { m_nearClip = distance; }
    float FarClip() const { return m_farClip; }
    void SetFarClip(float distance) { m_farClip = distance; }
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    bool IsOverlay() const { return m_overlay; }
    void SetOverlay(bool overlay) { m_overlay = overlay; }
    Color ClearColor() const { return m_clearColor; }
    void SetClearColor(const Color& color) { m_clearColor = color; }

    LayerMask CullingMask() const { return m_cullingMask; }
    void SetCullingMask(LayerMask mask) { m_cullingMask = mask; }
    bool ShowsLayer(int layer) const { return m_cullingMask.Contains(layer); }

    /// Null for a camera that draws to the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_targetTexture = std::move(texture); }

    /// Of the target texture, or else of the screen.
    Vector2 PixelSize() const;
    float Aspect() const;
    /// The width and height in world units of what the camera sees at that distance.
    Vector2 ViewSizeAt(float distance) const;

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Frustum ViewFrustum() const { return Frustum(ProjectionMatrix() * ViewMatrix()); }

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(const Vector2& screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_main = false;
    bool m_overlay = false;
    float m_fieldOfView = 60;
    float m_nearClip = 0.3f;
    float m_farClip = 1000;
    float m_depth = 0;
    Color m_clearColor{0, 0, 0, 1};
    LayerMask m_cullingMask = LayerMask::Everything();
    std::shared_ptr<RenderTexture> m_targetTexture;
};

} // namespace Engine

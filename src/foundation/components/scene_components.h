#pragma once

#include <vector>

#include "engine/input/key_code.h"
#include "foundation/engine_types.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Halvern {

/// Widens the field of view of the camera on its object while the screen is narrower than the base shape.
class AspectRatioScript : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// How many times wider the view is now than it is on a screen of the base shape, at the same distance; 1 on a
    /// screen of the base shape or wider, whose field of view is the camera's own.
    float NarrowScreenWidthGain() const;

private:
    void Awake() override;
    void Update() override;

    float BaseAspect() const;
    bool IsNarrowerThanBase() const;

    int BaseAspectWidth = 16;
    int BaseAspectHeight = 9;
    Ref<Engine::Camera> m_camera;
    /// What the camera had when it woke.
    float m_fov = 0.0f;
};

/// Stretches the rectangle of a world canvas that fills the main camera's view at the size it was given to all of that
/// view, wherever the view is wider or taller, so that what is anchored to the canvas's edges keeps to the window's
/// edges. It never shrinks the rectangle, and it follows the canvas's distance from the eye, not where the eye looks.
/// On a screen narrower than the base shape, whose field of view is widened, the canvas also grows with the view's
/// width, so that its width spans the view as it does on the base shape and its contents keep their size on the screen.
class AspectRatioRect : public Engine::Component {
public:
    void Describe(Engine::Fields& /*fields*/) override {}

    /// How many times its scale has grown with the view; 1 on a screen of the base shape or wider.
    float Gain() const { return m_gain; }

private:
    void Awake() override;
    /// After whoever places the canvas.
    void LateUpdate() override { Fit(); }

    void Fit();

    Ref<Engine::RectTransform> m_rect;
    Vector2 m_baseSize{};
    /// The growth last applied to the canvas's scale.
    float m_gain = 1.0f;
};

/// Switches its object off as it first runs, or in its first update, so that what is on it can set itself up first.
class DisableOnStart : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("m_isDisableOnFirstUpdate", m_isDisableOnFirstUpdate); }

    /// Switches both the object and this component.
    void SetActive(bool isActive);

private:
    void Start() override;
    void Update() override;

    bool m_isDisableOnFirstUpdate = false;
};

/// Keeps a panel facing the camera, and draws it gently back in front of the camera at the distance it started at.
class VRUIMovement : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void Follow();

    bool m_LookatCamera = true;
    Ref<GameObject> m_UIElement;
    Ref<GameObject> m_Camera;
    bool m_RotateWithCamera = true;
    /// The share of the way that it covers, per second.
    float m_FollowSpeed = 10.0f;
    /// Keeps the panel's height.
    bool m_isLockY = false;
    float m_DistanceFromCamera = 0.0f;
};

/// Two keys for developers: one recentres head tracking, and one flips a set of objects on and off.
class VRDebugInput : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    Engine::KeyCode m_recenterKey = Engine::KeyCode::R;
    Engine::KeyCode m_showDebugKey = Engine::KeyCode::D;
    std::vector<Ref<GameObject>> m_debugDisplayObjects;
};

} // namespace Halvern

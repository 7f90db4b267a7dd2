/*
 * Fits the camera and canvases to the screen's shape, hides objects at the start, keeps a panel
 * before the camera and handles two debug keys. AspectRatioScript sets the field of view in its
 * update, and AspectRatioRect measures the resulting view in its late update to scale and size its
 * canvas. Fitting before the camera has changed would leave the canvas a frame behind.
 */
#include "foundation/components/scene_components.h"

#include <algorithm>
#include <cmath>

#include "core/input/game_input_manager.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "foundation/math/vector_extension.h"

namespace Halvern {

ENGINE_COMPONENT(AspectRatioScript);
ENGINE_COMPONENT(AspectRatioRect);
ENGINE_COMPONENT(DisableOnStart);
ENGINE_COMPONENT(VRUIMovement);
ENGINE_COMPONENT(VRDebugInput);

void AspectRatioScript::Describe(Engine::Fields& fields) {
    fields("BaseAspectWidth", BaseAspectWidth)("BaseAspectHeight", BaseAspectHeight);
}

void AspectRatioScript::Awake() {
    m_camera = GetComponent<Engine::Camera>();
    // Each later angle is worked out from this one. Starting from the camera's current angle would
    // widen it further in every frame.
    m_fov = m_camera->FieldOfView();
}

void AspectRatioScript::Update() {
    // Height over width, so a larger number means a narrower screen. At 4:3 it is 0.75 against a
    // base of 0.5625, and 60 degrees become 60 * 0.75 / 0.5625 = 80.
    const float aspect = Engine::Screen::Size().y / Engine::Screen::Size().x;
    // A very tall screen asks for 180 degrees or more; the camera itself draws no wider than it can.
    m_camera->SetFieldOfView(IsNarrowerThanBase() ? m_fov * aspect / BaseAspect() : m_fov);
}

float AspectRatioScript::BaseAspect() const {
    // Without the casts, 9 / 16 would be an integer division and give 0.
    return static_cast<float>(BaseAspectHeight) / static_cast<float>(BaseAspectWidth);
}

bool AspectRatioScript::IsNarrowerThanBase() const {
    return BaseAspect() < Engine::Screen::Size().y / Engine::Screen::Size().x;
}

float AspectRatioScript::NarrowScreenWidthGain() const {
    if (!m_camera || !IsNarrowerThanBase()) {
        return 1.0f;
    }
    // The base view's width at distance 1: its height, divided by height over width. For 60
    // degrees at 16:9 that is 1.155 / 0.5625 = 2.05. A 4:3 screen at 80 degrees sees 2.24, a gain
    // of about 1.09.
    const float baseWidth = 2 * std::tan(m_fov / 2 * Engine::DEGREES_TO_RADIANS) / BaseAspect();
    return std::max(1.0f, m_camera->ViewSizeAt(1).x / baseWidth);
}

void AspectRatioRect::Awake() {
    m_rect = Object().GetOrAddComponent<Engine::RectTransform>();
    m_baseSize = m_rect->Size();
    Fit();
}

void AspectRatioRect::Fit() {
    // A view that is the given size but for rounding leaves the rectangle as it was given, to the pixel.
    constexpr float SAME_SIZE_UNITS = 0.5f;
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera) {
        return;
    }
    const Ref<AspectRatioScript> widener = camera->GetComponent<AspectRatioScript>();
    const float gain = widener ? widener->NarrowScreenWidthGain() : 1.0f;
    // Only the ratio of the new gain to the last one is applied, so repeated fits do not add up
    // and a scale set by others is kept. Going from 1 to 1.2 multiplies by 1.2, and going back
    // divides by it.
    if (gain != m_gain) {
        // Flat: what stands off the canvas towards the eye keeps its depth, in front of the canvas and the eye.
        Object().SetLocalScale(Object().LocalScale() * Vector3(gain / m_gain, gain / m_gain, 1));
        m_gain = gain;
    }
    // Read after the gain has been applied, because it converts the view from world units to the
    // rectangle's own. Zero could not be divided by.
    const float scale = Object().WorldScale().y;
    if (scale <= 0) {
        return;
    }
    const float distance = glm::length(Object().Position() - camera->Object().Position());
    const Vector2 view = camera->ViewSizeAt(distance) / scale;
    // Each axis is chosen by itself. With a base of 1920 x 1080, a view of 2400 x 1080.3 gives
    // 2400 x 1080.
    const Vector2 size = glm::mix(m_baseSize, view, glm::greaterThan(view, m_baseSize + SAME_SIZE_UNITS));
    if (size != m_rect->Size()) {
        m_rect->SetSize(size);
    }
}

void DisableOnStart::SetActive(bool isActive) {
    Object().SetActive(isActive);
    SetEnabled(isActive);
}

void DisableOnStart::Start() {
    if (!m_isDisableOnFirstUpdate) {
        SetActive(false);
    }
}

void DisableOnStart::Update() {
    // Only once, or the object could never be switched on again.
    if (std::exchange(m_isDisableOnFirstUpdate, false)) {
        SetActive(false);
    }
}

void VRUIMovement::Describe(Engine::Fields& fields) {
    fields("m_LookatCamera", m_LookatCamera)("m_UIElement", m_UIElement)("m_Camera", m_Camera);
    fields("m_RotateWithCamera", m_RotateWithCamera)("m_FollowSpeed", m_FollowSpeed)("m_isLockY", m_isLockY);
}

void VRUIMovement::Start() {
    // Measured once, and whether or not the panel follows, so both objects must be set by now.
    m_DistanceFromCamera = Vector3Extension::Distance(m_UIElement->Position(), m_Camera->Position());
}

void VRUIMovement::Update() {
    if (m_LookatCamera) {
        // The direction runs from the camera to the panel, so the panel's forward axis points away
        // from the viewer.
        m_UIElement->SetRotation(Engine::LookRotation(m_UIElement->Position() - m_Camera->Position()));
    }
    if (m_RotateWithCamera) {
        Follow();
    }
}

void VRUIMovement::Follow() {
    Vector3 direction = m_Camera->Forward();
    if (m_isLockY) {
        // Flattened and brought back to full length, so that looking up or down does not draw the
        // panel nearer.
        direction.y = 0.0f;
        Vector3Extension::Normalize(direction);
    }
    const Vector3 position = m_UIElement->Position();
    Vector3 target = m_Camera->Position() + direction * m_DistanceFromCamera;
    if (m_isLockY) {
        target.y = position.y;
    }
    // At the default speed and 60 frames a second, each frame covers 10 / 60, a sixth of what is
    // left, so the panel slows as it arrives.
    m_UIElement->SetPosition(Engine::Lerp(position, target, m_FollowSpeed * Engine::Time::Delta()));
}

void VRDebugInput::Describe(Engine::Fields& fields) {
    fields("m_recenterKey", m_recenterKey)("m_showDebugKey", m_showDebugKey);
    fields("m_debugDisplayObjects", m_debugDisplayObjects);
}

void VRDebugInput::Update() {
    if (Engine::Input::GetKeyDown(m_recenterKey)) {
        GameInputManager::Instance()->RecenterPositionWithoutFade();
    }
    if (Engine::Input::GetKeyDown(m_showDebugKey)) {
        for (const Ref<GameObject>& object : m_debugDisplayObjects) {
            // Each object flips from its own state, so a mixed set stays mixed.
            object->SetActive(!object->IsActiveSelf());
        }
    }
}

} // namespace Halvern

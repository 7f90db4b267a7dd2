#pragma once

#include <functional>

#include "engine/render/line_renderer.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// A hand's laser pointer: the beam along its object's forward direction, and the trigger that clicks what it hits.
/// `LaserInputModule` casts its ray while it is enabled. The hand gives it its inputs; those that are missing are
/// neutral.
class LaserController : public Engine::Component {
public:
    ENGINE_NESTED_ENUM(HandType, Left, Right);

    void Describe(Engine::Fields& fields) override;

    HandType GetHandType() const { return m_handType; }
    bool GetTriggerDown() const { return InputTriggerDown && InputTriggerDown(); }
    bool GetTriggerUp() const { return InputTriggerUp && InputTriggerUp(); }
    /// Lasers do not scroll.
    Vector2 GetScrollDelta() const { return Vector2(0.0f); }
    void Vibrate(float length, float power) const;

    /// Whether the beam is shown now.
    bool FlagVisibleLaser() const { return (_isLaserPointed || !_isAutoDisappear) && _isVisibleLaser && IsEnabled(); }
    bool IsVisibleLaser() const { return _isVisibleLaser; }
    void SetVisibleLaser(bool isVisible);
    /// Whether the beam hides while it hits nothing.
    bool IsAutoDisappear() const { return _isAutoDisappear; }
    void SetAutoDisappear(bool isAutoDisappear) { _isAutoDisappear = isAutoDisappear; }

    /// Lays the beam out for a hit at that distance; 0 is no hit.
    void AdjustLaserDistance(float distance);
    float CurrentLength() const { return _currentLength; }
    /// By how much the beam widens so that it is still seen at that distance.
    float GetDistanceScale(float distance) const;
    void SetCursorPositiom(const Vector3& position) { cursorModel->SetPosition(position); }

    std::function<bool()> InputTriggerDown;
    std::function<bool()> InputTriggerUp;
    std::function<Vector2()> InputScrollDelta;
    std::function<void(float length, float power)> InputVibrate;

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override { AdjustLaserDistance(0); }
    void OnDestroy() override;

    void UpdateLaserVisible();

    HandType m_handType = HandType::Left;
    /// Shown while the beam hits something.
    Ref<GameObject> cursorModel;
    Ref<Engine::LineRenderer> laserRenderer;
    /// How far from the hand the beam starts.
    float laserCutLength = 0;
    float laserMaxLength = 100;
    float scaleStartDistance = 1;
    float scalePerMeter = 0.5f;

    /// The ray hit something; and that was within the beam's reach.
    bool _isLaserPointed = true;
    bool _isPointered = false;
    bool _isVisibleLaser = true;
    bool _isAutoDisappear = true;
    float _lineDefaultWidth = 1;
    float _currentLength = 0;
};

} // namespace Halvern

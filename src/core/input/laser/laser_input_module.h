#pragma once

#include <array>
#include <vector>

#include "core/input/laser/laser_pointer_event_data.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace Halvern {

/// Operates menus and choices by the hands' lasers, also on the phone, where the hands aim at the finger. Each frame
/// it casts a ray along every laser; when a laser's trigger is released, what it points at is pressed, released and
/// clicked, all in that frame. It lives on the event system's object in a permanent scene.
class LaserInputModule : public Engine::InputModule {
public:
    static constexpr size_t LAZER_MAX = 4;

    /// The module that woke last, and its ray camera. Both are empty without one.
    static Ref<LaserInputModule> Module();
    static Ref<Engine::Camera> ModuleCamera();
    static bool ShouldStartDrag(const Vector3& pressPos, const Vector3& currentPos, float threshold, bool useThreshold);

    void Describe(Engine::Fields& fields) override { fields("_dragThreshould", _dragThreshould); }
    void Process() override;

    /// The layers that the rays can hit.
    void SetUICameraMask(Engine::LayerMask mask) { UICamera->SetCullingMask(mask); }
    /// A laser's place in the order of adding is its pointer id. One beyond `LAZER_MAX` is refused with an error.
    void AddLaser(LaserController& laser);
    void RemoveLaser(const LaserController& laser);

    /// The press that is under way has served as a gesture, so its release clicks nothing.
    void SpendPress() { m_isPressSpent = true; }

    void ClearSelection();
    /// Selects the object if it can be selected.
    void Select(const Ref<GameObject>& object);

    bool IsPressDown(size_t index) const { return lasers.at(index)->GetTriggerDown(); }
    bool IsPressUp(size_t index) const { return lasers.at(index)->GetTriggerUp(); }
    Vector2 GetScrollDelta(size_t index) const { return lasers.at(index)->GetScrollDelta(); }
    void Vibrate(size_t index, float length, float power) const { lasers.at(index)->Vibrate(length, power); }

private:
    void Awake() override;

    void ProcessLaser(size_t index);
    void GUIRaycast(size_t index);
    Vector3 GetHitPosition(const Engine::RaycastResult& hit) const;
    void Press(LaserPointerEventData& event);
    static void Release(LaserPointerEventData& event);
    void Drag(LaserPointerEventData& event) const;
    static void Scroll(LaserPointerEventData& event);

    /// How far the point that is hit must travel before a drag begins.
    float _dragThreshould = 0.2f;

    /// It never draws: it is put on each laser in turn, and the ray goes through its middle.
    Ref<Engine::Camera> UICamera;
    std::vector<Ref<LaserController>> lasers;
    std::array<LaserPointerEventData, LAZER_MAX> pointEvents;
    bool m_isPressSpent = false;
};

/// Lets the lasers reach the canvas on its object. If the module is not there yet, it waits for it.
class LaserTargetCanvas : public Engine::Component {
private:
    void Start() override { StartRoutine(*this, TakeModuleCamera()); }

    Routine TakeModuleCamera();
};

} // namespace Halvern

#pragma once

#include "engine/ui/pointer_event.h"

namespace Engine {

class EventSystem;

/// Turns some kind of input into pointer events. It lives on the event system's object, which uses the first enabled
/// one.
class InputModule : public Component {
public:
    /// Once a frame, after the other early updates.
    virtual void Process() = 0;

protected:
    /// Throws when the object has none.
    EventSystem& System() const;
};

/// Runs the input module, casts its rays and knows which object is selected. There should be one enabled at a time.
class EventSystem : public Component {
public:
    /// Empty when none is enabled.
    static Ref<EventSystem> Current();

    int ExecutionOrder() const override { return EXECUTION_ORDER; }

    /// The foremost of what the enabled raycasters find at a screen position.
    RaycastResult Raycast(const Vector2& screenPosition) const;

    Ref<GameObject> Selected() const { return m_selected; }
    /// Sends deselect to the old object and select to the new one, which may be empty.
    void SetSelected(const Ref<GameObject>& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// After whatever reads the devices and aims the pointers.
    static constexpr int EXECUTION_ORDER = 1000;

    void EarlyUpdate() override;

    Ref<GameObject> m_selected;
    PointerEventData m_selectionEvent;
};

} // namespace Engine

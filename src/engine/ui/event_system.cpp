/*
 * Passes control to one input module per frame and answers its questions about hits and selection.
 * Enabled systems join a roster, and only the front one acts in EarlyUpdate, so a second enabled
 * system stays idle until the first leaves.
 */
#include "engine/ui/event_system.h"

#include <utility>

#include "engine/ui/raycaster.h"
#include "engine/ui/roster.h"

namespace Engine {

ENGINE_COMPONENT(EventSystem);

EventSystem& InputModule::System() const {
    return *GetComponent<EventSystem>();
}

Ref<EventSystem> EventSystem::Current() {
    const auto systems = Roster<EventSystem>::Members();
    return systems.empty() ? nullptr : systems.front();
}

RaycastResult EventSystem::Raycast(const Vector2& screenPosition) const {
    RaycastResult foremost;
    for (const Raycaster* raycaster : Raycaster::Enabled()) {
        if (RaycastResult hit = raycaster->Raycast(screenPosition); hit.IsInFrontOf(foremost)) {
            foremost = std::move(hit);
        }
    }
    return foremost;
}

void EventSystem::SetSelected(const Ref<GameObject>& object) {
    if (object != m_selected) {
        // The new object is stored before the old one hears of it, so a deselect handler that
        // calls Selected already gets the new object.
        PointerEvents::Send(std::exchange(m_selected, object), PointerEventType::Deselect, m_selectionEvent);
        PointerEvents::Send(m_selected, PointerEventType::Select, m_selectionEvent);
    }
}

void EventSystem::OnEnable() {
    Roster<EventSystem>::Join(*this);
}

void EventSystem::OnDisable() {
    Roster<EventSystem>::Leave(*this);
}

void EventSystem::EarlyUpdate() {
    if (Current() != this) {
        return;
    }
    for (const std::unique_ptr<Component>& component : Object().Components()) {
        if (auto* module = dynamic_cast<InputModule*>(component.get()); module && module->IsEnabled()) {
            module->Process();
            // Stops at the first enabled module, so the order of the components decides which one
            // runs.
            return;
        }
    }
}

} // namespace Engine

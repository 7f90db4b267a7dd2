/*
 * Switches a toggle on and off and keeps its checkmark, its group and its listeners in step.
 * Clicks, callers and the group's own rule go through SetOn, which stores the value, updates the
 * checkmark and the group, and tells the listeners last. The group only remembers its active
 * toggle; the toggles themselves do the replacing.
 */
#include "engine/ui/toggle.h"

#include <utility>

namespace Engine {

ENGINE_COMPONENT(ToggleGroup);
ENGINE_COMPONENT(Toggle);

void ToggleGroup::Describe(Fields& fields) {
    fields("allowSwitchOff", m_allowSwitchOff);
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", m_isOn)("checkmark", m_checkmark)("group", m_group)("onValueChanged", m_onValueChanged);
}

bool Toggle::Handles(PointerEventType type) const {
    return type == PointerEventType::Click || Selectable::Handles(type);
}

void Toggle::OnPointerEvent(PointerEventType type, PointerEventData& pointer) {
    if (type != PointerEventType::Click) {
        Selectable::OnPointerEvent(type, pointer);
    } else if (TakesInput()) {
        const bool mustStayOn = m_group && !m_group->m_allowSwitchOff;
        // Where the group forbids switching off, a click on the toggle that is on asks for true
        // again, and SetOn ignores it.
        SetOn(!m_isOn || mustStayOn);
    }
}

void Toggle::SetOn(bool isOn) {
    if (std::exchange(m_isOn, isOn) == isOn) {
        return;
    }
    UpdateCheckmark();
    UpdateGroup();
    m_onValueChanged.Invoke(Node(isOn ? "true" : "false"));
    m_changed.Emit(isOn);
}

Stream<bool> Toggle::OnValueChanged() const {
    return Stream<bool>([toggle = Ref<const Toggle>(this)](const ObserverPtr<bool>& observer) {
        if (toggle) {
            toggle->m_changed.Feed(observer);
            observer->Next(toggle->m_isOn);
        }
    });
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (m_group && m_group->m_active == this) {
        m_group->m_active = nullptr;
    }
    m_group = std::move(group);
    UpdateGroup();
}

void Toggle::Awake() {
    UpdateCheckmark();
    UpdateGroup();
}

void Toggle::UpdateGroup() {
    // An off toggle that is not the active one stops here, so it cannot clear another's place.
    if (!m_group || m_isOn == (m_group->m_active == this)) {
        return;
    }
    // The new toggle takes the place before the old one is switched off. The old one's own
    // UpdateGroup then finds that it is no longer active and leaves the group alone.
    const Ref<Toggle> previous = std::exchange(m_group->m_active, m_isOn ? this : nullptr);
    if (previous && previous != this) {
        previous->SetOn(false);
    }
}

void Toggle::UpdateCheckmark() const {
    if (m_checkmark) {
        m_checkmark->SetEnabled(m_isOn);
    }
}

} // namespace Engine

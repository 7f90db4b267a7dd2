#pragma once

#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Toggle;

/// Keeps at most one of its toggles on, whether they are active or not.
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// Empty when none is on.
    Ref<Toggle> ActiveToggle() const { return m_active; }

private:
    friend class Toggle;

    /// A click on the toggle that is on may switch it off.
    bool m_allowSwitchOff = false;
    Ref<Toggle> m_active;
};

/// A control that a click switches on and off. Its `checkmark` graphic is enabled while it is on.
class Toggle : public Selectable {
public:
    void Describe(Fields& fields) override;
    bool Handles(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& pointer) override;

    bool IsOn() const { return m_isOn; }
    void SetOn(bool isOn);
    /// Gives the value on subscription, and then every change.
    Stream<bool> OnValueChanged() const;
    void SetGroup(Ref<ToggleGroup> group);

protected:
    void Awake() override;

private:
    void UpdateGroup();
    void UpdateCheckmark() const;

    bool m_isOn = false;
    Ref<Graphic> m_checkmark;
    Ref<ToggleGroup> m_group;
    Event m_onValueChanged;
    Subject<bool> m_changed;
};

} // namespace Engine

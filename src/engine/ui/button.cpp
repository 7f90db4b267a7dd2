/*
 * Adds clicking to a selectable control and leaves the other pointer events to it.
 */
#include "engine/ui/button.h"

namespace Engine {

ENGINE_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", m_onClick);
}

bool Button::Handles(PointerEventType type) const {
    return type == PointerEventType::Click || Selectable::Handles(type);
}

void Button::OnPointerEvent(PointerEventType type, PointerEventData& pointer) {
    type == PointerEventType::Click ? Click() : Selectable::OnPointerEvent(type, pointer);
}

void Button::Click() {
    // Tested here and not in OnPointerEvent, so that a direct call obeys it too.
    if (TakesInput()) {
        m_onClick.Invoke();
        m_clicked.Emit();
    }
}

} // namespace Engine

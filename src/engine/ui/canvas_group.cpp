/*
 * Lists the group's three fields by name; the mask has none of its own to list.
 */
#include "engine/ui/canvas_group.h"

namespace Engine {

ENGINE_COMPONENT(CanvasGroup);
ENGINE_COMPONENT(RectMask);

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", m_alpha)("interactable", m_interactable)("blocksRaycasts", m_blocksRaycasts);
}

} // namespace Engine

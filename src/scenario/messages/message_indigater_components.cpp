/*
 * Keeps two independent switches and shows the auto-play sprite only while both are on, refreshing
 * it after either is set.
 */
#include "scenario/messages/message_indigater_components.h"

namespace Halvern {

ENGINE_COMPONENT(MessageIndigaterComponents);

void MessageIndigaterComponents::ToggleEnabled(bool isAllowed) {
    _visibleAll = isAllowed;
    UpdateVisibility();
}

void MessageIndigaterComponents::ToggleVisibleAutoPlay(bool isOn) {
    _visibleAutoplay = isOn;
    UpdateVisibility();
}

} // namespace Halvern

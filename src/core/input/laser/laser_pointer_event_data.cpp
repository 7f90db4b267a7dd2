/*
 * Prints a laser's pointer event for debugging and tells such events from other pointer events by
 * their runtime type. Code that is given a plain pointer event can thus find the laser behind it.
 */
#include "core/input/laser/laser_pointer_event_data.h"

namespace Halvern {

std::string LaserPointerEventData::ToString() const {
    // An empty reference prints as an empty name, so the text can be made at any stage of a press.
    const auto nameOf = [](const Ref<GameObject>& object) { return object ? object->Name() : std::string(); };
    return Format(
        "<b>Position</b>: {0}\n<b>delta</b>: {1}\n<b>scrollDelta</b>: {2}\n<b>pointerEnter</b>: {3}\n"
        "<b>pointerPress</b>: {4}\n<b>lastPointerPress</b>: {5}\n<b>pointerDrag</b>: {6}\n",
        position, delta, scrollDelta, nameOf(pointerEnter), nameOf(pointerPress), nameOf(lastPress),
        nameOf(pointerDrag));
}

bool LaserPointerEventDataExtension::IsLaserPointer(const Engine::PointerEventData& event) {
    return dynamic_cast<const LaserPointerEventData*>(&event) != nullptr;
}

Ref<LaserController> LaserPointerEventDataExtension::GetLaserController(const Engine::PointerEventData& event) {
    // The cast gives null for an event of another type, which the next line turns into an empty
    // laser.
    const auto* laserEvent = dynamic_cast<const LaserPointerEventData*>(&event);
    return laserEvent != nullptr ? laserEvent->laserController : nullptr;
}

} // namespace Halvern

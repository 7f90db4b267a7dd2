/*
 * Ends activities along with whatever they depend on. Owners and parent activities list their
 * dependants weakly; Expire or End walks that list, and each activity ends its own children in
 * turn. Adopting into something already over ends the newcomer at once.
 */
#include "engine/base/owner.h"

#include <utility>

#include "engine/base/strings.h"

namespace Engine {

void Dependants::Add(std::weak_ptr<Activity> activity) {
    // Sweeping just before the vector would grow keeps a long-lived owner's list as short as its live activities.
    if (m_activities.size() == m_activities.capacity()) {
        std::erase_if(m_activities, [](const std::weak_ptr<Activity>& entry) { return entry.expired(); });
    }
    m_activities.push_back(std::move(activity));
}

void Dependants::EndAll() {
    // Empties the list first, so that an ending activity can add to it or end it again without
    // disturbing this loop.
    for (const std::weak_ptr<Activity>& entry : std::exchange(m_activities, {})) {
        if (const std::shared_ptr<Activity> activity = entry.lock()) {
            activity->End();
        }
    }
}

void Activity::End() {
    // The flag is set before anything else runs, so a call back into End returns at once. Children
    // end before OnEnded.
    if (!std::exchange(m_hasEnded, true)) {
        m_children.EndAll();
        OnEnded();
    }
}

void Activity::Adopt(const std::shared_ptr<Activity>& child) {
    if (m_hasEnded) {
        child->End();
    } else {
        m_children.Add(child);
    }
}

ActivityHandle::operator bool() const {
    const std::shared_ptr<Activity> activity = m_activity.lock();
    return activity && !activity->HasEnded();
}

void ActivityHandle::Dispose() {
    if (const std::shared_ptr<Activity> activity = std::exchange(m_activity, {}).lock()) {
        activity->End();
    }
}

void Owner::Adopt(const std::shared_ptr<Activity>& activity) const {
    if (IsAlive()) {
        m_activities.Add(activity);
    } else {
        activity->End();
    }
}

void Owner::Expire() {
    // The life goes first: references already read as empty while the activities end, and Adopt
    // refuses new ones.
    m_life.reset();
    m_activities.EndAll();
}

EmptyReferenceError::EmptyReferenceError(const std::type_info& pointerType)
    : std::logic_error("Used a reference to a " + ReplaceAll(ShortTypeName(pointerType), "*", "") +
                       " that is missing or has been destroyed.") {}

} // namespace Engine

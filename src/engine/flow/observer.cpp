/*
 * Passes completion to a stream's observers and clears out those that have ended. Ended observers
 * keep their place until a sweep, which does nothing while an emission is in progress.
 */
#include "engine/flow/observer.h"

#include <algorithm>

namespace Engine {

void ObserverBase::Complete() {
    if (HasEnded()) {
        return;
    }
    // Ending first means that a callback which leads back here cannot report completion twice.
    End();
    if (m_onCompleted) {
        m_onCompleted();
    }
}

void ObserverList::Add(std::shared_ptr<ObserverBase> observer) {
    if (m_isCompleted) {
        observer->Complete();
        return;
    }
    // Sweeping only when the vector is full may spare a reallocation without scanning on each
    // call.
    if (m_observers.size() == m_observers.capacity()) {
        Sweep();
    }
    m_observers.push_back(std::move(observer));
}

bool ObserverList::IsEmpty() const {
    return std::ranges::all_of(m_observers, &Activity::HasEnded);
}

void ObserverList::Complete() {
    // Set before the loop: an observer added by a callback is then completed at once, not pushed
    // into the vector being walked.
    m_isCompleted = true;
    const Emission emission(*this);
    for (const std::shared_ptr<ObserverBase>& observer : m_observers) {
        observer->Complete();
    }
}

void ObserverList::Sweep() {
    if (m_depth > 0 || std::ranges::none_of(m_observers, &Activity::HasEnded)) {
        return;
    }
    // What an observer captured may touch this list as it is destroyed, so the list is put in order first.
    const std::vector<std::shared_ptr<ObserverBase>> before = m_observers;
    std::erase_if(m_observers, [](const std::shared_ptr<ObserverBase>& observer) { return observer->HasEnded(); });
}

} // namespace Engine

/*
 * Keeps the thread's running set of services, which its constructor publishes in a thread-local
 * pointer and its destructor withdraws. Each type draws a slot number once, and that number
 * indexes a table of raw pointers for lookup. A second list owns the objects in order of creation.
 */
#include "engine/base/services.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/base/strings.h"

namespace Engine {

constinit thread_local Services* Services::t_current = nullptr;

Services::Services() {
    if (t_current) {
        throw std::logic_error("An engine is already running.");
    }
    t_current = this;
}

Services::~Services() {
    // A destructor may still look for other services, so each leaves the tables before it goes.
    while (!m_entries.empty()) {
        const Entry last = std::move(m_entries.back());
        m_entries.pop_back();
        m_slots[last.slot] = nullptr;
    }
    // Cleared only after the loop: a service that a destructor creates is still accepted, and a
    // later pass destroys it.
    t_current = nullptr;
}

size_t Services::NextSlot() {
    static std::atomic<size_t> count = 0;
    return count++;
}

Services& Services::Current() {
    if (!t_current) {
        throw std::logic_error("No engine is running on this thread.");
    }
    return *t_current;
}

void Services::Add(size_t slot, std::shared_ptr<void> service) {
    // Slot 5 may arrive while the table has 2 places; the gap fills with null.
    m_slots.resize(std::max(m_slots.size(), slot + 1));
    m_slots[slot] = service.get();
    m_entries.push_back({slot, std::move(service)});
}

void ThrowNotInstalled(const std::type_info& service) {
    throw std::logic_error("No " + ShortTypeName(service) + " has been installed.");
}

} // namespace Engine

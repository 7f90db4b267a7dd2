/*
 * Turns SIGINT and SIGTERM into a flag to be polled: the constructor installs handlers that raise
 * it, and the destructor puts the former ones back.
 */
#include "engine/platform/quit_signals.h"

#include <atomic>

namespace Engine {
namespace {

// A signal handler can reach nothing but a global.
std::atomic<bool> g_wasRaised;

} // namespace

QuitSignals::QuitSignals() {
    // Cleared before the handlers go in, so that what an earlier instance caught does not count.
    g_wasRaised = false;
    struct sigaction action {};
    action.sa_handler = [](int) { g_wasRaised = true; };
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &m_formerInterrupt);
    sigaction(SIGTERM, &action, &m_formerTerminate);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &m_formerInterrupt, nullptr);
    sigaction(SIGTERM, &m_formerTerminate, nullptr);
}

bool QuitSignals::WasRaised() const {
    return g_wasRaised;
}

} // namespace Engine

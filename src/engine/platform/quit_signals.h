#pragma once

#include <csignal>

namespace Engine {

/// While it lives, SIGINT and SIGTERM ask the program to quit instead of ending it on the spot. One at a time.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool WasRaised() const;

private:
    struct sigaction m_formerInterrupt {};
    struct sigaction m_formerTerminate {};
};

} // namespace Engine

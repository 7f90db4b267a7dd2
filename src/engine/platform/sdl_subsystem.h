#pragma once

#include <cstdint>

namespace Engine {

/// Keeps one of SDL's subsystems running for as long as it lives. Throws `std::runtime_error` when it cannot start.
class SdlSubsystem {
public:
    explicit SdlSubsystem(uint32_t flag);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    uint32_t m_flag;
};

} // namespace Engine

#pragma once

#include <filesystem>

#include "engine/platform/system_services.h"

namespace Engine {

/// The services of the machine that the program runs on.
class DesktopSystem final : public SystemServices {
public:
    SystemLanguage Language() const override;
    LocalTime Now() const override;
    /// Whether any network interface but the loopback is up. Nothing is sent to find out.
    bool IsNetworkReachable() const override;
    bool OpenUrl(const std::string& url) override;
};

/// The folder in which this user's system keeps a program's data, made if need be. Throws when there is none.
std::filesystem::path UserDataFolder(const std::string& programName);

/// The content that came with the running executable: that of an installation, or else that of the source tree it
/// was built from.
std::filesystem::path BundledContentFolder();
/// Likewise the notices that came with it: its licences and what it keeps of the player.
std::filesystem::path BundledNoticesFolder();

} // namespace Engine

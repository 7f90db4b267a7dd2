/*
 * Answers the engine's questions about the machine through SDL and the C library, and finds the
 * folders a program reads and writes. What those libraries allocate is held in smart pointers with
 * the matching free function, so early returns release it too. Missing information gives a plain
 * answer such as Unknown or false, except for the user's data folder, without which an exception
 * is thrown.
 */
#include "engine/platform/desktop_system.h"

#include <ctime>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace Engine {
namespace {

template <typename T>
using SdlPointer = std::unique_ptr<T, decltype(&SDL_free)>;

bool IsConnected(const ifaddrs& interface) {
    // An interface may be listed without an address, so the pointer is tested before its family is
    // read.
    const bool hasAddress = interface.ifa_addr != nullptr &&
                            (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (interface.ifa_flags & IFF_RUNNING) != 0 && (interface.ifa_flags & IFF_LOOPBACK) == 0;
}

} // namespace

SystemLanguage DesktopSystem::Language() const {
    const SdlPointer<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // The list is in order of preference and ends with an entry whose language is null, so an
    // empty list is caught here as well.
    if (!locales || locales->language == nullptr) {
        return SystemLanguage::Unknown;
    }
    // "zh" with "TW" gives "zh-TW"; a language without a country keeps the bare hyphen, as in
    // "en-".
    return LanguageOfTag(std::string(locales->language) + '-' + (locales->country != nullptr ? locales->country : ""));
}

LocalTime DesktopSystem::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t wholeSeconds = system_clock::to_time_t(now);
    std::tm calendar{};
    localtime_r(&wholeSeconds, &calendar);
    // The offset holds for this very moment, summer time included. At five and a half hours east
    // it is 19800 seconds, or 330 minutes, and 06:00 UTC becomes 11:30. The fraction of a second
    // comes from `now`, since `calendar` has none.
    const auto offset = duration_cast<minutes>(seconds(calendar.tm_gmtoff));
    return {local_time<microseconds>(duration_cast<microseconds>(now.time_since_epoch()) + offset), offset};
}

bool DesktopSystem::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    // Owns the whole list; the loop below only walks through it.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface != nullptr; interface = interface->ifa_next) {
        if (IsConnected(*interface)) {
            return true;
        }
    }
    return false;
}

bool DesktopSystem::OpenUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

std::filesystem::path UserDataFolder(const std::string& programName) {
    const SdlPointer<char> path(SDL_GetPrefPath("", programName.c_str()), SDL_free);
    if (!path) {
        throw std::runtime_error(std::string("There is no data folder; name one with --data-dir. ") + SDL_GetError());
    }
    // SDL ends the path with a separator, and parent_path takes off just that: "/data/game/"
    // becomes "/data/game".
    return std::filesystem::path(path.get()).parent_path();
}

namespace {

/// The folder beside the running executable, where an installation keeps it, or else the source tree's.
std::filesystem::path BundledFolder(const char* installed, const char* source) {
    const SdlPointer<char> executableFolder(SDL_GetBasePath(), SDL_free);
    if (executableFolder) {
        const auto folder = std::filesystem::path(executableFolder.get()) / installed;
        std::error_code ignored;
        // With the error code, a folder that cannot be examined counts as absent instead of
        // throwing, and the source tree's is used.
        if (std::filesystem::is_directory(folder, ignored)) {
            return folder.lexically_normal();
        }
    }
    return source;
}

} // namespace

std::filesystem::path BundledContentFolder() {
    return BundledFolder(ENGINE_INSTALLED_CONTENT, ENGINE_SOURCE_CONTENT);
}

std::filesystem::path BundledNoticesFolder() {
    return BundledFolder(ENGINE_INSTALLED_NOTICES, ENGINE_SOURCE_NOTICES);
}

} // namespace Engine

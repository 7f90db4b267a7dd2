/*
 * Finds a language by the prefix of its tag, and plays a device whose clock depends on nothing but
 * the engine's.
 */
#include "engine/platform/system_services.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

struct TagPrefix {
    std::string_view prefix;
    SystemLanguage language;
};

/// The first match wins.
constexpr std::array<TagPrefix, 9> TAG_PREFIXES{{
    {"ja-", SystemLanguage::Japanese},
    {"en-", SystemLanguage::English},
    {"de-", SystemLanguage::German},
    {"fr-", SystemLanguage::French},
    {"zh-hant-", SystemLanguage::ChineseTraditional},
    {"zh-tw-", SystemLanguage::ChineseTraditional},
    {"zh-hk-", SystemLanguage::ChineseTraditional},
    {"zh-mo-", SystemLanguage::ChineseTraditional},
    {"zh-", SystemLanguage::ChineseSimplified},
}};

} // namespace

// Brings the tag to the table's form, where the closing hyphen makes a prefix match whole parts
// only: "zh_TW.UTF-8" becomes "zh-tw-utf-8-" and matches "zh-tw-", and a bare "ja" becomes "ja-".
SystemLanguage LanguageOfTag(std::string_view tag) {
    std::string plain;
    for (const unsigned char letter : tag) {
        plain += std::isalnum(letter) != 0 ? static_cast<char>(std::tolower(letter)) : '-';
    }
    plain += '-';
    // The bare "zh-" stands last in the table, so it gets just the Chinese tags that the longer
    // prefixes left over.
    const auto* match = std::ranges::find_if(
        TAG_PREFIXES, [&plain](const TagPrefix& entry) { return plain.starts_with(entry.prefix); });
    return match != TAG_PREFIXES.end() ? match->language : SystemLanguage::Unknown;
}

LocalTime HeadlessSystem::Now() const {
    using namespace std::chrono;
    // 90 unscaled seconds into a run it is 09:01:30 on 1 April 2024.
    constexpr auto START = local_days(2024y / April / 1) + 9h;
    return {START + duration_cast<microseconds>(duration<double>(Time::UnscaledNow())), 0min};
}

bool HeadlessSystem::OpenUrl(const std::string& url) {
    Log::Info("opened {0}", url);
    return true;
}

} // namespace Engine

#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/base/enum.h"

namespace Engine {

ENGINE_ENUM(SystemLanguage, Unknown, Japanese, English, ChineseSimplified, ChineseTraditional, German, French);

/// The language of a tag or locale name such as "ja", "zh-Hant" or "zh_TW.UTF-8".
SystemLanguage LanguageOfTag(std::string_view tag);

/// A moment as the device's clock shows it.
struct LocalTime {
    std::chrono::local_time<std::chrono::microseconds> time;
    std::chrono::minutes utcOffset{}; ///< Positive east of Greenwich.
};

/// The seam between the engine and the device's services. Game code asks through `Application`.
class SystemServices {
public:
    virtual ~SystemServices() = default;

    virtual SystemLanguage Language() const = 0;
    virtual LocalTime Now() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    /// False when no browser could be started.
    virtual bool OpenUrl(const std::string& url) = 0;
};

/// A device that is the same in every run: it speaks English, is online, and its clock starts at a fixed morning and
/// follows the engine's. A page that is opened is only logged.
class HeadlessSystem final : public SystemServices {
public:
    SystemLanguage Language() const override { return SystemLanguage::English; }
    LocalTime Now() const override;
    bool IsNetworkReachable() const override { return m_isOnline; }
    bool OpenUrl(const std::string& url) override;

    void SetOnline(bool isOnline) { m_isOnline = isOnline; }

private:
    bool m_isOnline = true;
};

} // namespace Engine

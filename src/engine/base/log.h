#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/format.h"
#include "engine/base/owner.h"

namespace Engine {

ENGINE_ENUM(LogKind, Log, Warning, Error, Assert, Exception);

/// The log of the running engine. It stores nothing: lines go to its listeners, or to the terminal when no engine is
/// running. A text with arguments is a `Format` pattern; one without is written as it stands.
namespace Log {

using Listener = std::function<void(LogKind kind, std::string_view text)>;

void Write(LogKind kind, std::string_view text);
ActivityHandle Listen(const Owner& owner, Listener listener);

template <LogKind KIND>
struct Channel {
    void operator()(std::string_view text) const { Write(KIND, text); }
    template <typename... Arguments>
    void operator()(std::string_view pattern, const Arguments&... arguments) const {
        Write(KIND, Format(pattern, arguments...));
    }
};

inline constexpr Channel<LogKind::Log> Info;
inline constexpr Channel<LogKind::Warning> Warning;
inline constexpr Channel<LogKind::Error> Error;
inline constexpr Channel<LogKind::Assert> Assert;

/// Writes "TypeName: message".
void Exception(const std::exception& exception);

} // namespace Log

/// Calls into game code from the frame loop: an exception is logged, and the frame carries on.
template <typename Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

} // namespace Engine

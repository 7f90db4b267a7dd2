#pragma once

#include <string_view>

#include "engine/base/format.h"

namespace Halvern::StringUtility {

/// Turns each argument into text before it fills the pattern, so a number's style such as `D4` has no effect.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return Engine::Format(format, Engine::Format("{0}", arguments)...);
}

} // namespace Halvern::StringUtility

namespace Halvern::StringExtension {

/// Whether either is a prefix of the other.
constexpr bool FastStartsWith(std::string_view a, std::string_view b) {
    return a.starts_with(b) || b.starts_with(a);
}

/// Whether either is a suffix of the other.
constexpr bool FastEndsWith(std::string_view a, std::string_view b) {
    return a.ends_with(b) || b.ends_with(a);
}

} // namespace Halvern::StringExtension

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Where a text that ought to be UTF-8 is not, and what it seems to be instead.
struct EncodingFault {
    /// Of the first byte that is no part of UTF-8.
    size_t offset = 0;
    /// Counted from 1.
    int line = 1;
    /// "UTF-16 (little-endian)", "Shift_JIS", "Windows-1252", or "not UTF-8" when it is none of those clearly.
    std::string found;
};

/// Empty for valid UTF-8, with or without a byte-order mark. A NUL byte counts as a fault: text files have none, and
/// UTF-16 has one in every other byte of its Latin letters.
std::optional<EncodingFault> FindEncodingFault(std::string_view text);

} // namespace Engine

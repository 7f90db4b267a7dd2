/*
 * Takes paths apart and puts them together by way of std::filesystem::path, with backslashes
 * turned into slashes first. The functions for double extensions are built from the plain
 * extension ones, and the three folder functions share the prefix test in TryRemoveDirectory. A
 * part that a path lacks comes back as empty text.
 */
#include "data/save/file_path_util.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "data/save/date_time_offset.h"
#include "foundation/engine_types.h"

namespace Halvern::FilePathUtil {

namespace {

constexpr std::string_view SCHEME_END = "://";

std::filesystem::path ToPath(std::string_view path) {
    // Where the backslash is no separator, std::filesystem would take it for part of a name, and
    // "a\b.txt" would be a single file name.
    return Format(path);
}

// The unsigned parameter matters: std::isalnum is undefined for negative values, which bytes above
// 127 can be as plain char.
bool IsAlphanumericOr(std::string_view others, unsigned char c) {
    return std::isalnum(c) || others.find(static_cast<char>(c)) != std::string_view::npos;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, {}, [](unsigned char c) { return std::tolower(c); }, [](unsigned char c) { return std::tolower(c); });
}

} // namespace

std::string Combine(std::initializer_list<std::string_view> parts) {
    std::filesystem::path joined;
    for (const std::string_view part : parts) {
        // Joining an empty part would add a slash: "a" and "" would give "a/" instead of "a".
        if (!part.empty()) {
            joined /= part;
        }
    }
    // The joining uses the platform's own separator, which is a backslash on Windows.
    return Format(joined.string());
}

std::string Format(std::string_view path) {
    std::string formatted(path);
    std::ranges::replace(formatted, '\\', '/');
    return formatted;
}

std::string GetDirectoryPath(std::string_view path) {
    return ToPath(path).parent_path().string();
}

std::string GetDirectoryNameOnly(std::string_view path) {
    // "a/b/c.txt" becomes "a/b" and then "b". A bare file name gives empty text.
    return GetFileName(GetDirectoryPath(path));
}

std::string GetFileName(std::string_view path) {
    return ToPath(path).filename().string();
}

std::string GetFileNameWithoutExtension(std::string_view path) {
    // Only the last extension goes: "voice.ogg.packed" gives "voice.ogg".
    return ToPath(path).stem().string();
}

std::string GetPathWithoutExtension(std::string_view path) {
    return ChangeExtension(path, "");
}

std::string GetExtension(std::string_view path) {
    return ToPath(path).extension().string();
}

std::string ChangeExtension(std::string_view path, std::string_view extension) {
    // An empty extension removes the present one, and a missing dot is added.
    return ToPath(path).replace_extension(extension).string();
}

bool CheckExtention(std::string_view path, std::string_view extension) {
    return EqualsIgnoringCase(GetExtension(path), extension);
}

std::string GetExtenstionWithOutDouble(std::string_view path, std::string_view doubleExtension) {
    // With ".packed" as the wrapper, "voice.ogg.packed" and "voice.ogg" both give ".ogg".
    return CheckExtention(path, doubleExtension) ? GetExtension(GetPathWithoutExtension(path)) : GetExtension(path);
}

bool CheckExtentionWithOutDouble(std::string_view path, std::string_view extension, std::string_view doubleExtension) {
    return EqualsIgnoringCase(GetExtenstionWithOutDouble(path, doubleExtension), extension);
}

std::string AddDoubleExtensiton(std::string_view path, std::string_view doubleExtension) {
    return std::string(path).append(CheckExtention(path, doubleExtension) ? "" : doubleExtension);
}

std::string GetFileNameWithoutDoubleExtensiton(std::string_view path) {
    // Takes off up to two extensions, whatever they are, so "voice.ogg" also gives "voice".
    return GetFileNameWithoutExtension(GetFileNameWithoutExtension(path));
}

bool IsAbsoluteUri(std::string_view path) {
    const size_t schemeLength = path.find(SCHEME_END);
    if (schemeLength == std::string_view::npos) {
        return false;
    }
    // The separator was found, so the path is not empty and front() is valid. A path that begins
    // with "://" fails here, as a colon is no letter.
    const bool isScheme =
        std::isalpha(static_cast<unsigned char>(path.front())) &&
        std::ranges::all_of(path.substr(0, schemeLength), [](unsigned char c) { return IsAlphanumericOr("+-.", c); });
    if (!isScheme) {
        Log::Error("{0}:{1}", path, "The URI scheme is not valid.");
    }
    return isScheme;
}

std::string EncodeUrl(std::string_view url) {
    constexpr std::string_view ALLOWED_MARKS = "-._~:/?#[]@!$&'()*+,;=";
    constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : Format(url)) {
        // The percent sign is not among the allowed marks, so text that is already encoded changes
        // again: "%20" becomes "%2520".
        if (IsAlphanumericOr(ALLOWED_MARKS, c)) {
            encoded += static_cast<char>(c);
        } else {
            // Each byte is encoded by itself, so a character of several bytes yields several
            // groups. The byte 0xE3 becomes "%E3"; as a signed char it could index outside the
            // digits.
            encoded += {'%', HEX_DIGITS[c / 16], HEX_DIGITS[c % 16]};
        }
    }
    return encoded;
}

std::string ToCacheClearUrl(std::string_view url) {
    return Engine::Format("{0}?datetime={1}", url, DateTimeOffset::Now().ToFileTime());
}

std::string ToStreamingAssetsUrl(std::string_view path) {
    return IsAbsoluteUri(path) ? std::string(path) : "file://" + Format(path);
}

std::optional<std::string> TryRemoveDirectory(std::string_view path, std::string_view directory) {
    const std::string whole = Format(path);
    std::string prefix = Format(directory);
    // The closing slash keeps "data" from matching "database/a.txt", while "data/a.txt" gives
    // "a.txt". The folder "data" itself does not count as under it. An empty directory matches any
    // path. Case matters.
    if (!prefix.empty() && !prefix.ends_with('/')) {
        prefix += '/';
    }
    if (!whole.starts_with(prefix)) {
        return std::nullopt;
    }
    return whole.substr(prefix.size());
}

std::string RemoveDirectory(std::string_view path, std::string_view directory) {
    // A path from elsewhere also comes back with slashes only.
    return TryRemoveDirectory(path, directory).value_or(Format(path));
}

bool IsUnderDirectory(std::string_view path, std::string_view directory) {
    return TryRemoveDirectory(path, directory).has_value();
}

} // namespace Halvern::FilePathUtil

#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

/// Text operations on paths and URLs. None touches the file system. Extensions include their dot; a "double
/// extension" is a wrapper added after a file's own, as ".packed" in "voice.ogg.packed".
namespace Halvern::FilePathUtil {

/// Joins the parts that are not empty with slashes. An absolute part replaces what came before it.
std::string Combine(std::initializer_list<std::string_view> parts);
/// Turns backslashes into slashes.
std::string Format(std::string_view path);

/// Everything before the last separator.
std::string GetDirectoryPath(std::string_view path);
/// The name of the folder that holds the file.
std::string GetDirectoryNameOnly(std::string_view path);
std::string GetFileName(std::string_view path);
std::string GetFileNameWithoutExtension(std::string_view path);
std::string GetPathWithoutExtension(std::string_view path);

std::string GetExtension(std::string_view path);
std::string ChangeExtension(std::string_view path, std::string_view extension);
/// Whether the path has that extension, in either case.
bool CheckExtention(std::string_view path, std::string_view extension);

/// The file's own extension, looking past `doubleExtension` if the path ends in it.
std::string GetExtenstionWithOutDouble(std::string_view path, std::string_view doubleExtension);
bool CheckExtentionWithOutDouble(std::string_view path, std::string_view extension, std::string_view doubleExtension);
/// Appends `doubleExtension` unless the path already ends in it.
std::string AddDoubleExtensiton(std::string_view path, std::string_view doubleExtension);
std::string GetFileNameWithoutDoubleExtensiton(std::string_view path);

/// Whether the path starts with a scheme such as "https://". One that has "://" after no valid scheme is logged.
bool IsAbsoluteUri(std::string_view path);
/// Percent-encodes what may not stand in a URL.
std::string EncodeUrl(std::string_view url);
/// Appends the present time as a query, so that no cache answers the request.
std::string ToCacheClearUrl(std::string_view url);
/// The URL of a local file; a URL is returned as it is.
std::string ToStreamingAssetsUrl(std::string_view path);

/// The path from `directory` on, or nothing when it does not lie under it.
std::optional<std::string> TryRemoveDirectory(std::string_view path, std::string_view directory);
/// As TryRemoveDirectory, but a path that lies elsewhere is returned whole.
std::string RemoveDirectory(std::string_view path, std::string_view directory);
bool IsUnderDirectory(std::string_view path, std::string_view directory);

} // namespace Halvern::FilePathUtil

#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

/// Whole files that the program keeps between runs. Both operations throw std::filesystem::filesystem_error.
namespace Engine::Files {

std::vector<std::uint8_t> Read(const std::filesystem::path& path);

/// Writes beside `path`, flushes to the disk and renames over it. Whatever happens on the way, a kill or a full disk,
/// the file is either the old one or the new one, whole.
void Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace Engine::Files

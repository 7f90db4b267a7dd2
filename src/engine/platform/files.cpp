/*
 * Reads and writes whole files through C streams, which close themselves when they go out of
 * scope. Each step is checked by Require, which turns a failure into an exception naming the path.
 */
#include "engine/platform/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Close>;

void Require(bool hasSucceeded, const char* what, const fs::path& path) {
    if (!hasSucceeded) {
        // errno must still be that of the failed call, so nothing may come between the two.
        throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
    }
}

File Open(const fs::path& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode));
    Require(file != nullptr, "cannot open", path);
    return file;
}

void WriteToDisk(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const File file = Open(path, "wb");
    // The bytes count as one item, so a partial write answers 0. Empty data is let through first,
    // since it would answer 0 too.
    Require(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1, "cannot write", path);
    Require(std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0, "cannot write", path);
}

} // namespace

std::vector<std::uint8_t> Read(const fs::path& path) {
    const File file = Open(path, "rb");
    std::vector<std::uint8_t> bytes(fs::file_size(path));
    Require(bytes.empty() || std::fread(bytes.data(), bytes.size(), 1, file.get()) == 1, "cannot read", path);
    return bytes;
}

void Replace(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // In the same folder, the draft is on the same file system, as an atomic rename needs.
    const fs::path draft = fs::path(path) += ".new";
    try {
        WriteToDisk(draft, bytes);
        fs::rename(draft, path);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

} // namespace Engine::Files

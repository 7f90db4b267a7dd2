/*
 * Answers questions about the running program and its device from one shared ApplicationState:
 * some from its plain fields, others by asking the system services it holds. Requests to open a
 * page or a notice are checked here before the system sees them, and failures are logged, not
 * thrown. Quit and Fail only record an exit status in that state. The memory figures and the
 * preference store are handled here directly, without the system services.
 */
#include "engine/platform/application.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/platform/application_state.h"

namespace Engine::Application {
namespace {

constexpr size_t KIBIBYTE = 1024;

ApplicationState& State() {
    return Service<ApplicationState>();
}

/// Each byte of the path outside the unreserved characters and the slash is written as %XX.
std::string FileUrl(const std::filesystem::path& file) {
    constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
    constexpr int HIGH_NIBBLE_SHIFT = 4;
    constexpr unsigned NIBBLE = 0xF;
    std::string url = "file://";
    for (const char letter : file.string()) {
        // Where char is signed, bytes from 0x80 up would be negative, which std::isalnum does not
        // allow and which would spoil the index below.
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) != 0 || std::string_view("-._~/").find(letter) != std::string_view::npos) {
            url += letter;
        } else {
            url += '%';
            // A space, byte 0x20, splits into 2 and 0 and becomes %20.
            url += HEX_DIGITS[byte >> HIGH_NIBBLE_SHIFT];
            url += HEX_DIGITS[byte & NIBBLE];
        }
    }
    return url;
}

size_t ResidentBytes() {
    size_t mappedPages = 0;
    size_t residentPages = 0;
    // The first two fields are counts of pages, not bytes. If the file cannot be read both stay 0,
    // and so does the answer.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

const std::filesystem::path& PersistentDataPath() {
    return State().dataFolder;
}

std::string_view Version() {
    return ENGINE_PROGRAM_VERSION;
}

bool IsDeveloper() {
    return State().isDeveloper;
}

SystemLanguage Language() {
    // The system is asked even when a language stands in for its own, because the argument of
    // value_or is evaluated first.
    return State().language.value_or(State().system->Language());
}

LocalTime Now() {
    return State().system->Now();
}

bool IsNetworkReachable() {
    return State().system->IsNetworkReachable();
}

bool IsWebAddress(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

void OpenUrl(const std::string& url) {
    // Addresses come from content, and the system's opener would as readily run a local file.
    if (!IsWebAddress(url) || !State().system->OpenUrl(url)) {
        Log::Error("Cannot open the web page '{0}'.", url);
    }
}

void OpenNotice(const std::string& name) {
    // The name comes from content; only the notices' own folder may be reached through it.
    const bool isFileName = !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
    // This only joins text; the disk is not touched until the name has passed. An absolute name
    // would replace the folder in the join, which the ban on slashes also rules out.
    const std::filesystem::path file = State().noticesFolder / name;
    std::error_code ignored;
    if (!isFileName || !std::filesystem::is_regular_file(file, ignored)) {
        Log::Error("There is no notice '{0}' in {1}.", name, State().noticesFolder.string());
        return;
    }
    const std::string url = FileUrl(std::filesystem::absolute(file, ignored));
    if (!State().system->OpenUrl(url)) {
        Log::Error("Cannot open the notice '{0}'.", url);
    }
}

MemoryFigures Memory() {
    const struct mallinfo2 heap = mallinfo2();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const size_t resident = ResidentBytes();
    // Blocks that were mapped on their own (hblkhd) lie outside the arena, so they are added to
    // both heap figures. Linux gives ru_maxrss in KiB, and taking the larger value keeps the peak
    // from falling below the present use.
    return {.heapUsed = heap.uordblks + heap.hblkhd,
            .heapReserved = heap.arena + heap.hblkhd,
            .totalUsed = resident,
            .totalReserved = std::max(resident, static_cast<size_t>(usage.ru_maxrss) * KIBIBYTE)};
}

void DeletePreference(const std::string& key) {
    const std::filesystem::path store = PersistentDataPath() / "preferences";
    std::ostringstream kept;
    bool wasFound = false;
    std::ifstream entries(store);
    for (std::string line; std::getline(entries, line);) {
        // The '=' makes the whole key match: deleting "vol" leaves "volume=3" alone. Repeated
        // entries of the key all go.
        if (line.starts_with(key + '=')) {
            wasFound = true;
        } else {
            kept << line << '\n';
        }
    }
    // A store without the key is not rewritten, nor created if it is missing. The flush makes a
    // failed write show in the stream before it is tested.
    if (wasFound && !(std::ofstream(store) << kept.str() << std::flush)) {
        Log::Error("Cannot write {0}.", store.string());
    }
}

int TargetFrameRate() {
    return State().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

void Quit(int status) {
    // No status yet counts as 0, so a later failure can replace a plain quit: statuses 0, 3 and 1
    // in turn leave 3.
    if (State().exitStatus.value_or(EXIT_SUCCESS) == EXIT_SUCCESS) {
        State().exitStatus = status;
    }
}

void Fail(std::string_view reason) {
    Log::Error(reason);
    Quit(EXIT_FAILURE);
}

} // namespace Engine::Application

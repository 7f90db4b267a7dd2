#include "engine/platform/application.h"

#include <algorithm>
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

size_t ResidentBytes() {
    size_t mappedPages = 0;
    size_t residentPages = 0;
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
    return State().language.value_or(State().system->Language());
}

LocalTime Now() {
    return State().system->Now();
}

bool IsNetworkReachable() {
    return State().system->IsNetworkReachable();
}

void OpenUrl(const std::string& url) {
    // Addresses come from content, and the system's opener would as readily run a local file.
    const bool isWebPage = url.starts_with("https://") || url.starts_with("http://");
    if (!isWebPage || !State().system->OpenUrl(url)) {
        Log::Error("Cannot open the web page '{0}'.", url);
    }
}

MemoryFigures Memory() {
    const struct mallinfo2 heap = mallinfo2();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const size_t resident = ResidentBytes();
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
        if (line.starts_with(key + '=')) {
            wasFound = true;
        } else {
            kept << line << '\n';
        }
    }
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
    if (State().exitStatus.value_or(EXIT_SUCCESS) == EXIT_SUCCESS) {
        State().exitStatus = status;
    }
}

void Fail(std::string_view reason) {
    Log::Error(reason);
    Quit(EXIT_FAILURE);
}

} // namespace Engine::Application

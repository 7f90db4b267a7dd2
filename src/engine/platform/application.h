#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/system_services.h"

/// The running program and the device under it. In an engine that was given no system services, as in most tests,
/// these answer as `HeadlessSystem` does.
namespace Engine::Application {

/// Memory use in bytes.
struct MemoryFigures {
    size_t heapUsed = 0;
    size_t heapReserved = 0;
    size_t totalUsed = 0;     ///< What the process holds in memory now.
    size_t totalReserved = 0; ///< The most it has held.
};

/// The folder for everything the program keeps between runs.
const std::filesystem::path& PersistentDataPath();
std::string_view Version();
/// Whether the developer tools may be reached.
bool IsDeveloper();

SystemLanguage Language();
LocalTime Now();
bool IsNetworkReachable();
bool IsWebAddress(std::string_view address);
/// Opens a web page in the player's browser. A failure, or an address that is not http or https, is logged.
void OpenUrl(const std::string& url);
/// Opens one of the notices that came with the program, named by its file name alone, as the system opens a local
/// file. A notice that is missing, a name that would reach another folder, or a failure to open it is logged.
void OpenNotice(const std::string& name);
MemoryFigures Memory();

/// Removes an entry of the preference store, the KEY=VALUE lines of "preferences" in the data folder.
void DeletePreference(const std::string& key);

/// Frames a second that a window is paced to; negative until it is set, and then the display sets the pace.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Ends the program after this frame, once the components have been told. The first status that is not 0 becomes the
/// exit status.
void Quit(int status = 0);
/// Logs why the program cannot go on, and quits with status 1.
void Fail(std::string_view reason);

} // namespace Engine::Application

// Saving under kills, and where nothing can be written. Every file must be the old one or the new one, and no failure
// may pass for a success.

#include <csignal>
#include <thread>

#include <linux/capability.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/game_data.h"
#include "data/local_data.h"
#include "stress/trial.h"

namespace Stress {
namespace {

namespace fs = std::filesystem;
using namespace Halvern;

constexpr int KILLS = 25;
constexpr int SLOT = 1;
constexpr int LONGEST_LIFE_MICROSECONDS = 20'000;
/// No save file is as short as this.
constexpr int MOST_FREE_BYTES = 16;

/// Puts a number into each of the three records and saves them. Answers how many of the three calls claim success.
int SaveStamped(int stamp) {
    GameData& data = *GameData::Instance();
    LocalData::Instance()->SetNextScenarioID(stamp);
    data.SystemData().SetLastShowedFilePage(stamp);
    data.ConfigData().MessageLength.SetValue(stamp);
    return static_cast<int>(
        std::ranges::count(std::array{data.Save(SLOT), data.SaveSystemData(), data.SaveConfigData()}, true));
}

void RequireSaved(int stamp) {
    Require(SaveStamped(stamp) == 3, "saving failed in a sound folder");
}

void RequireStampsOnDisk(int oldest, int newest) {
    GameData& data = *GameData::Instance();
    Require(data.LoadSaveData(SLOT), "the slot cannot be read");
    data.LoadSystemData();
    data.LoadConfigData();
    for (const int stamp : {data.CurrentSaveData().SequenceID(), data.SystemData().LastShowedFilePage(),
                            data.ConfigData().MessageLength.Value()}) {
        Require(stamp >= oldest && stamp <= newest, Format("a file holds {0}, not {1} to {2}", stamp, oldest, newest));
    }
}

/// A copy of the running game saves one stamp after another until it is killed. Answers the last that it had finished.
int KillWhileSaving(Trial& trial, int stamp, int attemptsLeft = 3) {
    std::array<int, 2> reports{};
    Require(pipe(reports.data()) == 0, "cannot make a pipe");
    const pid_t saver = fork();
    Require(saver >= 0, "cannot start a process");
    if (saver == 0) {
        while (SaveStamped(++stamp) == 3 && write(reports[1], &stamp, sizeof stamp) > 0) {
        }
        _exit(EXIT_FAILURE);
    }
    close(reports[1]);
    const auto readReport = [&] { return read(reports[0], &stamp, sizeof stamp) > 0; };
    // A copy made while a loader thread held a lock waits for that lock for ever, so it is replaced.
    constexpr int PATIENCE_MILLISECONDS = 10'000;
    pollfd firstReport{.fd = reports[0], .events = POLLIN};
    const bool hasBegun = poll(&firstReport, 1, PATIENCE_MILLISECONDS) > 0;
    std::this_thread::sleep_for(std::chrono::microseconds(trial.Below(LONGEST_LIFE_MICROSECONDS)));
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the saver ended before it was killed");
    while (readReport()) {
    }
    close(reports[0]);
    Require(hasBegun || attemptsLeft > 1, "the saver never finished a save");
    return hasBegun ? stamp : KillWhileSaving(trial, stamp, attemptsLeft - 1);
}

/// While one lives, no file grows beyond a few bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t freeBytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_former);
        const rlimit limit{freeBytes, m_former.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_former); }

private:
    rlimit m_former{};
};

/// While one lives, nothing in a folder may be written.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : m_folder(std::move(folder)) {
        // The superuser would write regardless, so this thread gives up its privileges for good.
        __user_cap_header_struct thisThread{.version = _LINUX_CAPABILITY_VERSION_3};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> none{};
        syscall(SYS_capset, &thisThread, none.data());
        ChangeWriteRight(fs::perm_options::remove);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() { ChangeWriteRight(fs::perm_options::add); }

private:
    void ChangeWriteRight(fs::perm_options change) const {
        fs::permissions(m_folder, fs::perms::owner_write, change);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_folder)) {
            fs::permissions(entry, fs::perms::owner_write, change);
        }
    }

    fs::path m_folder;
};

/// A whole run of the game, from its start to the save that it makes as it quits.
void RequireHonestFailure(const Trial& trial, int stampOnDisk) {
    Drive::Driver game(trial.GameOptions());
    game.SkipSplash();
    RequireNoException(game);
    Require(SaveStamped(stampOnDisk + 1) == 0, "a save that cannot have been written claims success");
    const auto namesSlot = [](const Drive::Driver::LogLine& line) {
        return line.kind == Engine::LogKind::Error &&
               line.text.find(GameData::Instance()->ToSlotPath(SLOT)) != line.text.npos;
    };
    Require(std::ranges::any_of(game.LogLines(), namesSlot), "no error names the file that was not written");
    RequireStampsOnDisk(stampOnDisk, stampOnDisk);
    game.Quit();
    RequireNoException(game);
}

int SurviveKills(Trial& trial) {
    Drive::Driver game(trial.GameOptions());
    game.SkipSplash();
    int stamp = 1;
    for (int kill = 0; kill < KILLS; ++kill) {
        ShowSignOfLife();
        stamp = KillWhileSaving(trial, stamp);
        RequireStampsOnDisk(stamp, stamp + 1);
    }
    RequireSaved(stamp);
    return stamp;
}

} // namespace

void DisturbSaving(Trial& trial) {
    const int stamp = SurviveKills(trial);
    {
        const FullDisk full(trial.Below(MOST_FREE_BYTES));
        RequireHonestFailure(trial, stamp);
    }
    const ReadOnlyFolder readOnly(trial.DataFolder());
    RequireHonestFailure(trial, stamp);
}

} // namespace Stress

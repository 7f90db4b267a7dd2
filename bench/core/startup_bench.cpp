// Start-up is timed on whole processes, because loading the libraries is a good part of it.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int RUNS = 5;

/// One of the programs beside this one, running without a display or a terminal, on a fresh data folder.
class Launch {
public:
    Launch(const std::string& program, const std::string& script) {
        fs::create_directories(m_folder);
        // Taking the path of the running executable finds the sibling program whatever the working
        // directory is.
        std::vector<std::string> words{fs::read_symlink("/proc/self/exe").replace_filename(program), "--data-dir",
                                       m_folder};
        if (!script.empty()) {
            words.push_back(m_folder / "script");
            std::ofstream(words.back()) << script;
        }
        // The pointers lead into the strings of `words`, so they are gathered only after the last
        // push_back: a reallocation would leave them dangling.
        std::vector<char*> arguments;
        for (std::string& word : words) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);

        // Set in this process, and inherited by the child through `environ`.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        posix_spawn_file_actions_t silence;
        posix_spawn_file_actions_init(&silence);
        // The order matters: stdout is opened on /dev/null first, and stderr then becomes a copy
        // of it.
        posix_spawn_file_actions_addopen(&silence, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&silence, STDOUT_FILENO, STDERR_FILENO);
        m_start = Clock::now();
        // A failed spawn leaves m_isRunning false, so both waits report failure and the destructor
        // signals nothing.
        m_isRunning = posix_spawn(&m_process, arguments[0], &silence, nullptr, arguments.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&silence);
    }

    ~Launch() {
        if (m_isRunning) {
            kill(m_process, SIGTERM);
            waitpid(m_process, nullptr, 0);
        }
        fs::remove_all(m_folder);
    }

    /// False when the program ends first.
    bool WaitForLog(const std::string& text) {
        // The whole log is read again about every millisecond, which bounds how late the text is
        // noticed. A log that does not exist yet reads as empty. With WNOHANG, waitpid gives 0
        // while the child lives; any other result ends the loop and keeps the destructor from
        // signalling a process already reaped.
        while (m_isRunning && Log().find(text) == std::string::npos) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            m_isRunning = waitpid(m_process, nullptr, WNOHANG) == 0;
        }
        return m_isRunning;
    }

    bool WaitForSuccess() {
        int status = -1;
        // Clearing the flag here leaves the destructor nothing to kill or reap. If nothing was
        // running, status stays -1 and the answer is false; an exit code other than 0 or a death
        // by signal is false too.
        if (std::exchange(m_isRunning, false)) {
            waitpid(m_process, &status, 0);
        }
        return status == 0;
    }

    double Seconds() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }

private:
    std::string Log() const {
        std::ifstream file(m_folder / "halvern.log");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Named after this process, not the child, so launches must follow one another: each
    // destructor empties the place for the next.
    fs::path m_folder = fs::temp_directory_path() / ("halvern-bench-" + std::to_string(getpid()));
    pid_t m_process = 0;
    bool m_isRunning = false;
    Clock::time_point m_start;
};

void LaunchToFirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        Launch game("halvern", "");
        if (!game.WaitForLog("Showing")) {
            state.SkipWithError("the game did not show a frame");
            break;
        }
        // Taken before the destructor runs, so stopping the game and deleting its folder are not
        // counted.
        state.SetIterationTime(game.Seconds());
    }
    state.SetLabel("target: under 500 ms");
}
BENCHMARK(LaunchToFirstFrame)->UseManualTime()->Iterations(RUNS)->Unit(benchmark::kMillisecond);

void HeadlessBootToTitle(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        Launch driver("halvern-drive", "wait 0.2\ntap 0.5 0.5\ntap 0.5 0.5\ntap 0.5 0.5\nwait-scene 020MainTitle\n");
        if (!driver.WaitForSuccess()) {
            state.SkipWithError("the driver did not reach the title");
            break;
        }
        // The driver has exited by now, so its shutdown is part of the figure, unlike in
        // LaunchToFirstFrame.
        state.SetIterationTime(driver.Seconds());
    }
    state.SetLabel("target: under 1000 ms");
}
BENCHMARK(HeadlessBootToTitle)->UseManualTime()->Iterations(RUNS)->Unit(benchmark::kMillisecond);

} // namespace

// Runs each trial in a process of its own, so that a crash or a hang is one failure among the results.

#include <cstring>
#include <iostream>
#include <map>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/command_line.h"
#include "stress/trial.h"

namespace {

namespace fs = std::filesystem;
using Engine::Format;

struct Run {
    std::string option;
    std::string help;
    void (*play)(Stress::Trial&);
    std::uint32_t trials = 0;
};

struct Settings {
    Engine::LaunchOptions launch;
    std::uint32_t firstSeed = 0;
    std::uint32_t jobs = 1;
    std::uint32_t minutes = 0;
};

// The child finds its folder by its own process ID and the parent by the ID that wait returns, so
// neither has to tell the other.
fs::path FolderOf(pid_t process) {
    return fs::temp_directory_path() / Format("halvern-stress.{0}", process);
}

[[noreturn]] void PlayAndExit(const Run& run, const Settings& settings, std::uint32_t seed) {
    int status = EXIT_SUCCESS;
    try {
        // Process IDs are reused and the folders of failed trials stay, so an old one may be in
        // the way.
        fs::remove_all(FolderOf(getpid()));
        Stress::Trial trial(seed, FolderOf(getpid()), settings.launch, settings.minutes);
        Stress::ShowSignOfLife();
        run.play(trial);
    } catch (const std::exception& failure) {
        std::cout << failure.what() << std::endl;
        status = EXIT_FAILURE;
    }
    // The child must never return into the loop of PlayAll. The trial has already been destroyed
    // at the end of the try block, which matters because std::exit skips the destructors of living
    // locals.
    std::exit(status);
}

std::string DescribeEnd(int status) {
    if (WIFEXITED(status)) {
        return "failed";
    }
    // PlayAll waits without asking for stopped children, so whatever did not exit was ended by a
    // signal.
    return WTERMSIG(status) == SIGALRM ? "hung" : Format("crashed ({0})", strsignal(WTERMSIG(status)));
}

/// Answers how many trials failed. Their folders are kept.
int PlayAll(const Run& run, const Settings& settings) {
    std::map<pid_t, std::uint32_t> seedOfProcess;
    int failures = 0;
    // Fills the free places first and waits only when none is left or all trials have started.
    // With three trials and two jobs: start, start, wait, start, wait, wait.
    for (std::uint32_t started = 0; started < run.trials || !seedOfProcess.empty();) {
        // Zero jobs count as one; otherwise nothing would start and the loop would never end.
        if (started < run.trials && seedOfProcess.size() < std::max(settings.jobs, 1U)) {
            const std::uint32_t seed = settings.firstSeed + started++;
            const pid_t process = fork();
            Stress::Require(process >= 0, "cannot start a process");
            if (process == 0) {
                PlayAndExit(run, settings, seed);
            }
            seedOfProcess[process] = seed;
            continue;
        }
        int status = 0;
        const pid_t process = wait(&status);
        // A raw status of zero means an exit with code zero, without any signal.
        if (status == 0) {
            fs::remove_all(FolderOf(process));
        } else {
            ++failures;
            // Begins with the arguments that repeat this one trial, such as "--saves 1 --seed 7".
            // Flushing keeps a later fork from copying unprinted text into the child, which would
            // print it again.
            std::cout << Format("{0} 1 --seed {1} {2}; its files are in {3}", run.option, seedOfProcess.at(process),
                                DescribeEnd(status), FolderOf(process).string())
                      << std::endl;
        }
        seedOfProcess.erase(process);
    }
    std::cout << Format("{0}: {1} trials, {2} failed", run.option, run.trials, failures) << std::endl;
    return failures;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<Run> runs{
        {"--rows", "Trials of 20 scenarios of random rows", Stress::PlayRandomRows},
        {"--damage", "Trials with one damaged content file", Stress::PlayDamagedContent},
        {"--saves", "Trials of 25 kills while saving, a full folder and an unwritable one", Stress::DisturbSaving},
        {"--input", "Trials of 10 minutes of random input", Stress::PlayRandomInput},
        {"--soak", "Trials of 4 hours of super auto", Stress::Soak},
    };
    Settings settings;
    Engine::CommandLine commandLine("Tries to break Halvern.", settings.launch);
    for (Run& run : runs) {
        // The command line keeps a reference to each count until Parse fills it, so the vector
        // must not grow or be reordered before then.
        commandLine.AddNumber(run.option, run.trials, run.help);
    }
    commandLine.AddNumber("--seed", settings.firstSeed, "The seed of each run's first trial (default: 0)");
    commandLine.AddNumber("--jobs", settings.jobs, "How many trials run at once (default: 1)");
    commandLine.AddNumber("--minutes", settings.minutes, "Another length for the trials of --input and --soak");
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) {
        return *status;
    }

    std::erase_if(runs, [](const Run& run) { return run.trials == 0; });
    if (runs.empty()) {
        std::cerr << "Name a run and its number of trials; --help lists them.\n";
        return Engine::EXIT_USAGE;
    }
    int failures = 0;
    // Runs follow one another, each from the same first seed; --jobs only sets how many trials of
    // one run overlap.
    for (const Run& run : runs) {
        failures += PlayAll(run, settings);
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

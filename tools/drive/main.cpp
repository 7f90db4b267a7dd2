/*
 * Plays a script against the headless game and turns the outcome into an exit status. The command
 * line fills `options` and `scriptFile`, then the whole script is parsed, and only after that is
 * the driver built, so a faulty script costs no boot.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "drive/driver.h"
#include "drive/script.h"
#include "engine/platform/command_line.h"

namespace {

Drive::Script ReadScript(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) {
        throw Drive::ScriptError("cannot read " + path.string());
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The script outlives this text, which works because each step keeps its own copies of its
    // arguments.
    return {text.str(), path.string()};
}

} // namespace

int main(int argc, char** argv) {
    Drive::DriverOptions options{.echo = &std::cout};
    std::filesystem::path scriptFile;
    Engine::CommandLine commandLine("Plays Halvern without a window, following a script.", options.launch);
    commandLine.AddNumber("--seed", options.seed, "The seed of the game's random numbers (default: 0)");
    commandLine.AddFile("--record-audio", options.recording, "Records the mix as a WAV file");
    commandLine.AddInputFile("SCRIPT", scriptFile, "The steps, one a line");
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) {
        return *status;
    }

    try {
        const Drive::Script script = ReadScript(scriptFile);
        Drive::Driver driver(options);
        script.Play(driver);
        return driver.Quit();
    } catch (const Drive::ScriptError& fault) {
        // This handler has to stay ahead of the next one, which would also take a `ScriptError`
        // and answer a general failure.
        std::cerr << fault.what() << '\n';
        return Engine::EXIT_USAGE;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

/*
 * Fills the launch options from the command line, then hands them with the program's description
 * to the window runtime, whose result becomes the exit status.
 */
#include <cstdlib>
#include <iostream>

#include "app/program.h"
#include "engine/platform/command_line.h"
#include "engine/platform/window_runtime.h"

int main(int argc, char** argv) {
    Engine::LaunchOptions options;
    Engine::CommandLine commandLine("Halvern, a story told in three dimensions.", options);
    commandLine.AddFlag("--fullscreen", options.isFullscreen, "Fills the screen");
    // Parsing that yields a status, even zero, ends the process before the runtime exists.
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) {
        return *status;
    }

    try {
        return Engine::WindowRuntime(Halvern::Program(), options).Run();
    } catch (const std::exception& failure) {
        std::cerr << "Halvern cannot go on: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

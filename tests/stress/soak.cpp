// The story plays itself, over and over. Memory is compared at one point of it: each time its first scenario has
// loaded.

#include <iostream>

#include "data/data_manager.h"
#include "devtools/debug_manager.h"
#include "engine/platform/application.h"
#include "stress/trial.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Stress {
namespace {

using namespace Halvern;

constexpr int FULL_MINUTES = 4 * 60;
// A share of the baseline, not an amount: a baseline of 200 MB lets later passes reach 210 MB.
constexpr double ALLOWED_GROWTH = 0.05;
/// No scenario takes as long as this.
constexpr int LONGEST_SCENARIO_SECONDS = 15 * 60;

double HeapMegabytes() {
#if __has_feature(address_sanitizer)
    // Under this sanitizer its own allocator serves the heap, so the count has to come from there.
    const size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
    const size_t bytes = Engine::Application::Memory().heapUsed;
#endif
    return static_cast<double>(bytes) / 1e6;
}

} // namespace

void Soak(Trial& trial) {
    Drive::DriverOptions options = trial.GameOptions();
    options.launch.isDeveloper = true;
    Drive::Driver game(options);
    game.SkipSplash();
    // Drops what start-up has logged, so the loop below judges only the lines that follow.
    game.TakeLogLines();

    const int firstScenario = DataManager::Instance()->GeneralData().GetNewGameSqid();
    const std::string startOfPass = Format("Scenario '{0:D5}' Load Completed", firstScenario);
    std::vector<double> heapAtStartOfPass;
    int second = 0;
    int secondOfLastLoad = 0;
    // Declared after the counter and the list that the callback captures by reference, so it is
    // destroyed before them.
    const Engine::Owner listener;
    Log::Listen(listener, [&](Engine::LogKind /*kind*/, std::string_view text) {
        // Any scenario's load restarts the stall count, while only the first scenario's load takes
        // a heap sample.
        secondOfLastLoad = text.ends_with("Load Completed") ? second : secondOfLastLoad;
        if (text.ends_with(startOfPass)) {
            heapAtStartOfPass.push_back(HeapMegabytes());
            std::cout << Format("minute {0}: pass {1} starts with {2:F2} MB on the heap", second / 60,
                                heapAtStartOfPass.size(), heapAtStartOfPass.back())
                      << std::endl;
        }
    });

    DebugManager::Instance()->SetSuperAutoMode(true);
    game.StartScenario(firstScenario);
    const int minutes = static_cast<int>(trial.Minutes(FULL_MINUTES));
    for (; second < 60 * minutes; ++second) {
        ShowSignOfLife();
        game.Wait(1);
        for (const Drive::Driver::LogLine& line : game.TakeLogLines()) {
            Require(line.kind < Engine::LogKind::Error, "the log says: " + line.text);
        }
        // With the last load at second 100, second 999 still passes and second 1000 fails. Before
        // any load the count runs from 0.
        Require(!game.HasQuit() && second - secondOfLastLoad < LONGEST_SCENARIO_SECONDS, "the story has stopped");
    }

    // A shortened run may end with fewer than three samples, and then the loop below compares
    // nothing.
    Require(minutes < FULL_MINUTES || heapAtStartOfPass.size() > 2, "too few passes to judge memory by");
    // The baseline is sample 1, taken when the first scenario loads for the second time, so what
    // the first pass leaves on the heap is already part of it.
    for (size_t pass = 2; pass < heapAtStartOfPass.size(); ++pass) {
        Require(heapAtStartOfPass[pass] <= heapAtStartOfPass[1] * (1 + ALLOWED_GROWTH), "memory keeps growing");
    }
}

} // namespace Stress

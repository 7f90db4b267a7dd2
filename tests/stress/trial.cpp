/*
 * Gives a trial its game options, content files and random numbers, and the checks that end it. A
 * failed check throws, and a process that hangs is ended by a signal.
 */
#include "stress/trial.h"

#include <fstream>

#include <unistd.h>

namespace Stress {

Trial::Trial(std::uint32_t seed, std::filesystem::path folder, Engine::LaunchOptions launch, std::uint32_t minutes)
    : m_seed(seed), m_folder(std::move(folder)), m_launch(std::move(launch)), m_minutes(minutes), m_dice(seed) {}

Drive::DriverOptions Trial::GameOptions() const {
    // Works on a copy of the launch options, so the trial's own stay as they were given.
    Drive::DriverOptions options{.launch = m_launch, .seed = m_seed};
    options.launch.dataFolder = DataFolder();
    options.launch.language = Engine::SystemLanguage::English;
    return options;
}

void Trial::WriteContent(const std::filesystem::path& file, std::string_view bytes) const {
    const std::filesystem::path path = ContentFolder() / file;
    std::filesystem::create_directories(path.parent_path());
    // What is there may be a link to the real content.
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
}

float Trial::Between(float lowest, float highest) {
    // One draw picks one of 65536 even steps: from 0 to 1, step 32768 gives 0.5, and the last step
    // stays just below 1.
    constexpr int STEPS = 1 << 16;
    return lowest + (highest - lowest) * static_cast<float>(Below(STEPS)) / STEPS;
}

void ShowSignOfLife() {
    constexpr unsigned PATIENCE_SECONDS = 120;
    // A new alarm replaces the pending one, so the signal comes only after 120 seconds without a
    // call.
    alarm(PATIENCE_SECONDS);
}

void Require(bool condition, const std::string& complaint) {
    if (!condition) {
        throw std::runtime_error(complaint);
    }
}

void RequireNoException(Drive::Driver& game) {
    for (const Drive::Driver::LogLine& line : game.TakeLogLines()) {
        Require(line.kind < Engine::LogKind::Assert, "the log says: " + line.text);
    }
}

} // namespace Stress

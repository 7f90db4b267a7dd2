#pragma once

#include <filesystem>
#include <random>
#include <string_view>

#include "drive/driver.h"

namespace Stress {

/// One seeded case of a stress run. It has a process and a folder to itself, and fails by throwing, by crashing, or by
/// giving no sign of life for too long. The same seed and content give the same trial.
class Trial {
public:
    Trial(std::uint32_t seed, std::filesystem::path folder, Engine::LaunchOptions launch, std::uint32_t minutes);

    std::uint32_t Seed() const { return m_seed; }
    /// How much game time to play, for the runs that go by the clock.
    std::uint32_t Minutes(std::uint32_t fullLength) const { return m_minutes > 0 ? m_minutes : fullLength; }
    /// For a game in English, whose data folder is the trial's own.
    Drive::DriverOptions GameOptions() const;
    std::filesystem::path DataFolder() const { return m_folder / "data"; }
    std::filesystem::path ContentFolder() const { return m_folder / "content"; }
    /// Makes the folders on the way too.
    void WriteContent(const std::filesystem::path& file, std::string_view bytes) const;

    /// Uniform in [0, end).
    int Below(size_t end) { return static_cast<int>(m_dice() % end); }
    float Between(float lowest, float highest);
    bool OneIn(size_t times) { return Below(times) == 0; }
    Engine::Vector2 AnyPoint() { return {Between(0, 1), Between(0, 1)}; }
    template <typename List>
    auto OneOf(const List& list) {
        return list[Below(std::size(list))];
    }

private:
    std::uint32_t m_seed;
    std::filesystem::path m_folder;
    Engine::LaunchOptions m_launch;
    std::uint32_t m_minutes;
    std::mt19937 m_dice;
};

/// Puts off the alarm that ends a process whose frame never does.
void ShowSignOfLife();

/// Fails the trial unless the condition holds.
void Require(bool condition, const std::string& complaint);
/// Fails the trial when the game has logged an exception since the last call, and forgets those lines.
void RequireNoException(Drive::Driver& game);

// The runs.

/// Twenty scenarios of random rows, played one after the other in one game.
void PlayRandomRows(Trial& trial);
/// One content file missing, cut short or garbled, under a game that needs it.
void PlayDamagedContent(Trial& trial);
/// Twenty-five kills while saving, then a full and an unwritable data folder.
void DisturbSaving(Trial& trial);
/// Ten minutes of random taps, swipes, holds and stalls, then the way back to the title.
void PlayRandomInput(Trial& trial);
/// Four hours of super auto, with an eye on memory.
void Soak(Trial& trial);

} // namespace Stress

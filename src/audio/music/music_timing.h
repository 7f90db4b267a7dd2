#pragma once

#include <compare>
#include <cstdlib>
#include <string>

#include "foundation/engine_types.h"

namespace Halvern::Tarvo {

/// The tempo and metre of a stretch of a clip. A unit is the smallest subdivision of a beat.
struct MusicSection {
    ENGINE_NESTED_ENUM(ClipType, None, Loop, Through, End);

    void Describe(Engine::Fields& fields);
    std::string ToString() const;
    /// Not rounded; 0 without a tempo or metre.
    double SecondsPerUnit() const;
    double SecondsPerBar() const { return SecondsPerUnit() * UnitPerBar; }

    std::string Name;
    int UnitPerBeat = 4;
    int UnitPerBar = 16;
    /// Beats a minute.
    double Tempo = 120.0;
    int StartBar = 0;
    int StartTimeSamples = 0;
    ClipType LoopType = ClipType::None;
};

/// A position in music. Its arithmetic carries units into beats and beats into bars by a section's metre.
struct MusicTiming {
    int Bar = 0;
    int Beat = 0;
    int Unit = 0;

    auto operator<=>(const MusicTiming&) const = default;
    std::string ToString() const { return Format("{0} {1} {2}", Bar, Beat, Unit); }

    /// The position in units.
    int GetMusicalTime(const MusicSection& section) const;
    void Fix(const MusicSection& section);

    void Add(const MusicTiming& other, const MusicSection& section);
    void Subtract(const MusicTiming& other, const MusicSection& section);
    void Increment(const MusicSection& section) { Add({.Unit = 1}, section); }
    void Decrement(const MusicSection& section) { Subtract({.Unit = 1}, section); }
    void IncrementBeat(const MusicSection& section) { Add({.Beat = 1}, section); }
};

/// Division that takes a divisor of 0: the quotient is then 0 and the dividend remains.
std::div_t DivideOrKeep(int dividend, int divisor);

} // namespace Halvern::Tarvo

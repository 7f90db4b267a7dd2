/*
 * Does arithmetic on bar, beat and unit by turning a position into a plain count of units and
 * splitting it again by the section's metre. Add and Subtract both end in Fix, which does the
 * splitting.
 */
#include "audio/music/music_timing.h"

namespace Halvern::Tarvo {

void MusicSection::Describe(Engine::Fields& fields) {
    fields("Name", Name)("UnitPerBeat", UnitPerBeat)("UnitPerBar", UnitPerBar)("Tempo", Tempo);
    fields("StartBar", StartBar)("LoopType", LoopType);
}

std::string MusicSection::ToString() const {
    return Format("\"{0}\" StartBar:{1}, Tempo:{2}", Name, StartBar, Tempo);
}

double MusicSection::SecondsPerUnit() const {
    return Tempo > 0.0 && UnitPerBeat > 0 ? 60.0 / Tempo / UnitPerBeat : 0.0;
}

int MusicTiming::GetMusicalTime(const MusicSection& section) const {
    return section.UnitPerBar * Bar + section.UnitPerBeat * Beat + Unit;
}

// With 4 units a beat and 16 a bar, {0, 3, 4} is 16 units and becomes {1, 0, 0}. Division rounds
// toward zero, so one unit before {0, 0, 0} stays {0, 0, -1}.
void MusicTiming::Fix(const MusicSection& section) {
    const std::div_t bars = DivideOrKeep(GetMusicalTime(section), section.UnitPerBar);
    const std::div_t beats = DivideOrKeep(bars.rem, section.UnitPerBeat);
    *this = {bars.quot, beats.quot, beats.rem};
}

void MusicTiming::Add(const MusicTiming& other, const MusicSection& section) {
    *this = {Bar + other.Bar, Beat + other.Beat, Unit + other.Unit};
    Fix(section);
}

void MusicTiming::Subtract(const MusicTiming& other, const MusicSection& section) {
    Add({-other.Bar, -other.Beat, -other.Unit}, section);
}

// With a metre or length of 0 the whole amount thus stays in the smallest place.
std::div_t DivideOrKeep(int dividend, int divisor) {
    return divisor != 0 ? std::div(dividend, divisor) : std::div_t{.quot = 0, .rem = dividend};
}

} // namespace Halvern::Tarvo

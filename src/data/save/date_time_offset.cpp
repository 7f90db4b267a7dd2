/*
 * Counts time in ticks from the start of the year 1 and derives the calendar fields from the local
 * reading. The constructor checks its arguments, so the conversions below can rely on values in
 * range. Universal time is the local reading less the offset.
 */
#include "data/save/date_time_offset.h"

#include "data/save/bytes.h"
#include "engine/platform/application.h"

namespace Halvern {

namespace {

using namespace std::chrono;

constexpr local_days StartOf(int yearNumber) {
    return local_days{year{yearNumber} / January / 1};
}

constexpr local_days EPOCH = StartOf(1);
constexpr Ticks FILE_TIME_START = StartOf(1601) - EPOCH;
constexpr Ticks END_OF_RANGE = StartOf(10'000) - EPOCH;
constexpr hours MAX_OFFSET{14};

bool IsInRange(Ticks ticks) {
    return ticks >= Ticks::zero() && ticks < END_OF_RANGE;
}

} // namespace

DateTimeOffset::DateTimeOffset(Ticks localTicks, Ticks offset) : m_localTicks(localTicks), m_offset(offset) {
    if (offset < -MAX_OFFSET || offset > MAX_OFFSET || offset % minutes{1} != Ticks::zero()) {
        throw SaveDataException("The offset from universal time must be whole minutes within 14 hours.");
    }
    // Both readings must fit: half past midnight on the first day of the year 1, at an offset of
    // one hour, is valid locally but falls before the range in universal time.
    if (!IsInRange(localTicks) || !IsInRange(UtcTicks())) {
        throw SaveDataException("The date must lie in the years 1 to 9999.");
    }
}

DateTimeOffset DateTimeOffset::Now() {
    const Engine::LocalTime now = Engine::Application::Now();
    return {now.time - EPOCH, now.utcOffset};
}

// Negative for a moment before 1601.
std::int64_t DateTimeOffset::ToFileTime() const {
    return (UtcTicks() - FILE_TIME_START).count();
}

year_month_day DateTimeOffset::Date() const {
    return year_month_day{EPOCH + floor<days>(m_localTicks)};
}

hh_mm_ss<Ticks> DateTimeOffset::TimeOfDay() const {
    return hh_mm_ss<Ticks>{m_localTicks % days{1}};
}

} // namespace Halvern

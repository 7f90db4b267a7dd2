#pragma once

#include <chrono>
#include <cstdint>

namespace Halvern {

/// The unit of time in save files: 100 nanoseconds.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A moment as a wall clock showed it, with that clock's offset from universal time. It always lies in the years 1 to
/// 9999. Moments compare by the instant they name, whatever their offsets.
class DateTimeOffset {
public:
    /// The start of the year 1.
    DateTimeOffset() = default;
    /// `localTicks` counts from the start of the year 1. Throws SaveDataException for a date out of range, and for an
    /// offset that is not whole minutes or is beyond 14 hours.
    DateTimeOffset(Ticks localTicks, Ticks offset);

    /// The device's clock.
    static DateTimeOffset Now();

    Ticks LocalTicks() const { return m_localTicks; }
    Ticks Offset() const { return m_offset; }
    Ticks UtcTicks() const { return m_localTicks - m_offset; }
    /// Ticks of universal time since the start of 1601.
    std::int64_t ToFileTime() const;

    int Year() const { return static_cast<int>(Date().year()); }
    int Month() const { return static_cast<int>(static_cast<unsigned>(Date().month())); }
    int Day() const { return static_cast<int>(static_cast<unsigned>(Date().day())); }
    int Hour() const { return static_cast<int>(TimeOfDay().hours().count()); }
    int Minute() const { return static_cast<int>(TimeOfDay().minutes().count()); }
    int Second() const { return static_cast<int>(TimeOfDay().seconds().count()); }

    Ticks operator-(const DateTimeOffset& other) const { return UtcTicks() - other.UtcTicks(); }
    bool operator==(const DateTimeOffset& other) const { return UtcTicks() == other.UtcTicks(); }
    auto operator<=>(const DateTimeOffset& other) const { return UtcTicks() <=> other.UtcTicks(); }

private:
    std::chrono::year_month_day Date() const;
    std::chrono::hh_mm_ss<Ticks> TimeOfDay() const;

    Ticks m_localTicks{};
    Ticks m_offset{};
};

} // namespace Halvern

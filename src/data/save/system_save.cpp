/*
 * Play time is kept as a running total plus the moment it was last counted. UpdatePlayTime adds
 * the gap between that moment and now, then moves the moment forward, so no stretch is counted
 * twice. TotalPlayTime, PlayTimeMin and saving all go through it and therefore change the object.
 * SaveDataToFile and LoadDataFromFile must keep the same field order: flags, read scenarios, play
 * time, page.
 */
#include "data/save/system_save.h"

#include <algorithm>
#include <limits>

#include "data/data_manager.h"
#include "foundation/engine_types.h"

namespace Halvern {

namespace {

std::string FormatPlayTime(Ticks time) {
    // hh_mm_ss does not wrap hours at a day, so 360307 seconds give "100:05:07". Fractions of a
    // second are cut off.
    const std::chrono::hh_mm_ss clock(std::chrono::duration_cast<std::chrono::seconds>(time));
    return Format("{0:00}:{1:00}:{2:00}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

} // namespace

SystemSave::SystemSave(std::string path) : BaseSave("SystemSave", std::move(path)) {
    ResetTime();
}

void SystemSave::Clear() {
    BaseSave::Clear();
    ResetAllFlags();
    ResetTime();
    m_lastShowedFilePage = 0;
}

// Both GetFlag and SetFlag index the array through here, as does loading, since the array's own
// operator[] checks nothing.
std::size_t SystemSave::CheckedFlagIndex(int index) {
    if (index < 0 || index >= GAME_FLAG_COUNT) {
        throw std::out_of_range(Format("There is no story flag {0}.", index));
    }
    return static_cast<std::size_t>(index);
}

void SystemSave::ResetAllFlags() {
    m_gameFlags.fill(false);
    ClearReadedFlag();
}

bool SystemSave::IsScenarioReaded(int scenarioId) const {
    return std::ranges::find(m_scenarioReaded, scenarioId) != m_scenarioReaded.end();
}

bool SystemSave::AddReadFlag(int scenarioId) {
    if (IsScenarioReaded(scenarioId)) {
        return false;
    }
    m_scenarioReaded.push_back(scenarioId);
    Log::Info("SystemSave: Scenario '{0}' is now readed.", scenarioId);
    return true;
}

void SystemSave::AddReadFlag_Debug(int scenarioId) {
    if (!IsScenarioReaded(scenarioId)) {
        m_scenarioReaded.push_back(scenarioId);
    }
}

void SystemSave::MakeAllReaded() {
    for (const ScenarioListData::Info& info : DataManager::Instance()->GeneralData().ScenarioList()) {
        AddReadFlag_Debug(info.Index);
    }
}

Ticks SystemSave::TotalPlayTime() {
    UpdatePlayTime();
    return m_totalPlayTime;
}

int SystemSave::PlayTimeMin() {
    // Whole minutes only, so 119 seconds count as 1. The clamp covers a total from a file that is
    // negative or too large for an int.
    const std::int64_t minutes = std::chrono::floor<std::chrono::minutes>(TotalPlayTime()).count();
    return static_cast<int>(std::clamp<std::int64_t>(minutes, 0, std::numeric_limits<int>::max()));
}

std::string SystemSave::GetTotalPlayTimeString(bool forceUpdate) {
    return FormatPlayTime(forceUpdate ? TotalPlayTime() : m_totalPlayTime);
}

void SystemSave::UpdatePlayTime() {
    const DateTimeOffset now = DateTimeOffset::Now();
    // The clock may have been set back, and the total may be anything that a file held.
    const Ticks elapsed = std::max(now - m_timeLastSaveModified, Ticks::zero());
    // The total is capped before the addition, because adding first could overflow. A total
    // already at Ticks::max() stays there.
    m_totalPlayTime = std::min(m_totalPlayTime, Ticks::max() - elapsed) + elapsed;
    m_timeLastSaveModified = now;
    Log::Info("プレイ時間更新 - {0}", FormatPlayTime(m_totalPlayTime));
}

void SystemSave::ResetTime() {
    m_totalPlayTime = Ticks::zero();
    ResetTimeCaches();
}

void SystemSave::ResetTimeCaches() {
    m_timeLastSaveModified = DateTimeOffset::Now();
}

void SystemSave::LoadDataFromFile(int /*oldFileVersion*/, BinaryReader& reader) {
    const int flagCount = reader.ReadInt32();
    // A larger count is refused before any flag is written. A smaller one leaves the remaining
    // flags as they were, and a negative one reads none.
    if (flagCount > GAME_FLAG_COUNT) {
        throw LoadingErrorException(Format("{0} flags are too many", flagCount));
    }
    for (int flag = 0; flag < flagCount; ++flag) {
        m_gameFlags[CheckedFlagIndex(flag)] = reader.ReadBool();
    }

    for (int left = reader.ReadInt32(); left > 0; --left) {
        m_scenarioReaded.push_back(reader.ReadInt32());
    }

    m_totalPlayTime = Ticks(reader.ReadInt64());
    // Restarts the count at the moment of loading; otherwise the next update would add time from
    // before the load to the total just read.
    ResetTimeCaches();
    m_lastShowedFilePage = reader.ReadInt32();
}

void SystemSave::SaveDataToFile(BinaryWriter& writer) {
    writer.WriteInt32(GAME_FLAG_COUNT);
    for (const bool flag : m_gameFlags) {
        writer.WriteBool(flag);
    }

    writer.WriteInt32(static_cast<std::int32_t>(m_scenarioReaded.size()));
    for (const int scenarioId : m_scenarioReaded) {
        writer.WriteInt32(scenarioId);
    }

    // Counts up to this moment first, so the file holds the time of the save and not that of the
    // last update.
    writer.WriteInt64(TotalPlayTime().count());
    writer.WriteInt32(m_lastShowedFilePage);
}

} // namespace Halvern

#pragma once

#include <array>
#include <vector>

#include "data/definitions/game_flags.h"
#include "data/save/base_save.h"
#include "data/save/date_time_offset.h"

namespace Halvern {

/// What holds across all slots: the story flags, the scenarios that were read, the total play time and the page that
/// the file menu showed last. Play time is wall-clock time, whatever the game was doing.
class SystemSave final : public BaseSave {
public:
    explicit SystemSave(std::string path = {});

    int FileVersion() const override { return VERSION; }
    void Clear() override;

    /// A flag number outside 0 to 63 throws std::out_of_range.
    bool GetFlag(GameFlags flag) const { return GetFlag(static_cast<int>(flag)); }
    bool GetFlag(int index) const { return m_gameFlags[CheckedFlagIndex(index)]; }
    void SetFlag(GameFlags flag, bool value) { m_gameFlags[CheckedFlagIndex(static_cast<int>(flag))] = value; }
    /// Clears the flags and forgets what was read.
    void ResetAllFlags();

    bool IsScenarioReaded(int scenarioId) const;
    /// Notes a scenario as read and logs it. False when it already was.
    bool AddReadFlag(int scenarioId);
    /// The same without a word.
    void AddReadFlag_Debug(int scenarioId);
    /// Notes every scenario of the scenario list as read.
    void MakeAllReaded();
    void ClearReadedFlag() { m_scenarioReaded.clear(); }

    /// These two count the time up to now first.
    Ticks TotalPlayTime();
    int PlayTimeMin();
    /// Hours, minutes and seconds, as "100:05:07".
    std::string GetTotalPlayTimeString(bool forceUpdate = false);
    /// Adds the time since it was last counted.
    void UpdatePlayTime();
    void ResetTime();
    /// Counts from now on, leaving out the time since it was last counted.
    void ResetTimeCaches();

    int LastShowedFilePage() const { return m_lastShowedFilePage; }
    void SetLastShowedFilePage(int page) { m_lastShowedFilePage = page; }

private:
    static constexpr int VERSION = 3;

    static std::size_t CheckedFlagIndex(int index);

    void LoadDataFromFile(int oldFileVersion, BinaryReader& reader) override;
    /// Every earlier layout is the start of the present one.
    void OnLoadOldFileVersion(int /*oldVersion*/, BinaryReader& /*reader*/) override {}
    void SaveDataToFile(BinaryWriter& writer) override;

    std::array<bool, GAME_FLAG_COUNT> m_gameFlags{};
    std::vector<int> m_scenarioReaded;
    Ticks m_totalPlayTime{};
    int m_lastShowedFilePage = 0;
    DateTimeOffset m_timeLastSaveModified;
};

} // namespace Halvern

#pragma once

#include <optional>
#include <vector>

#include "data/save/config_save.h"
#include "data/save/game_file_save.h"
#include "data/save/system_save.h"
#include "foundation/singleton_component.h"

namespace Halvern {

class FileIOManager;
class PlayAreaManager;

/// Everything that is kept between runs: the story flags and the rest of the system record, the options, and the save
/// slots. It lives in a permanent scene and reads the first two as it wakes; what cannot be read is left at its
/// defaults.
///
/// The system record is written with every slot, when play is left, when the application goes to the background and
/// when it quits. A write that fails is logged and answers false, and the old file stays whole.
class GameData : public SingletonComponent<GameData> {
public:
    static constexpr int SAVE_FILE_SLOTS = 30;
    static constexpr int INDEX_AUTOSAVE = 0;
    /// What the platform's save hooks are told in place of a slot number.
    static constexpr int TARGET_SYSTEM = -1;
    static constexpr int TARGET_CONFIG = -2;

    /// The player's language; Japanese while there is no instance.
    static Languages ConfiguredLanguage();

    void Describe(Engine::Fields& fields) override;
    /// Ahead of every manager that reads the options as it wakes.
    int ExecutionOrder() const override { return -100; }

    GameFileSave& CurrentSaveData() { return m_currentSaveData; }
    SystemSave& SystemData() { return m_systemData.value(); }
    ConfigSave& ConfigData() { return m_configData.value(); }

    /// Both throw std::out_of_range for a number that is no flag.
    bool GetFlag(GameFlags flag) const { return m_systemData.value().GetFlag(flag); }
    void SetFlag(GameFlags flag, bool value);
    /// Emits every flag that is set to true, also one that already was.
    Stream<GameFlags> FlagActivatedObservable() const { return m_subjectFlagActivated; }

    /// Writes the system record, and then the running scenario into the slot.
    bool Save(int slot);
    bool SaveSystemData();
    bool SaveConfigData();

    /// False, after logging why, when the slot is missing or cannot be read.
    bool LoadSaveData(int slot) { return LoadSaveData(m_currentSaveData, slot); }
    bool LoadSaveData(GameFileSave& record, int slot);
    bool IsExistSaveData(int slot) const;
    /// A system file that cannot be read is set aside as "system.unreadable", so that saving does not destroy it.
    void LoadSystemData();
    void LoadConfigData() { LoadData(ConfigData()); }

    /// One header for each slot, in order. They are read again after a save or a delete.
    const std::vector<GameFileSave::Header>& FindHeaders();
    bool IsHeaderCreated() const { return !m_needsRefreshHeaders; }

    /// These remove files; the records in memory stay as they are.
    void DeleteAllSaveFiles();
    void DeleteAllWithoutConfig();
    void DeleteAll();
    void DeleteFile(const std::string& path);

    std::string ToDirPath() const;
    std::string ToFilePath(std::string_view name) const;
    std::string ToSlotPath(int slot) const;

private:
    void InitializeOnAwake() override;
    void Start() override;
    void OnApplicationPause(bool isPaused) override;

    /// False when the file is there but cannot be read.
    bool LoadData(BaseSave& record);
    bool Read(BaseSave& record);
    bool Write(BaseSave& record);
    bool WriteBetweenHooks(int target, const std::function<bool()>& write);
    bool SaveToSlot(int slot);
    GameFileSave::Header ReadHeader(int slot);

    Ref<FileIOManager> m_fileIOManager;
    /// Kept, because at quit the record is written after the managers have given up their instances.
    Ref<PlayAreaManager> m_playArea;

    std::string m_directoryName = "Save";
    std::string m_saveFileName = "save";
    std::string m_systemFileName = "system";
    std::string m_configFileName = "config";

    GameFileSave m_currentSaveData;
    std::optional<SystemSave> m_systemData;
    std::optional<ConfigSave> m_configData;
    std::vector<GameFileSave::Header> m_headerList;
    bool m_needsRefreshHeaders = true;
    Subject<GameFlags> m_subjectFlagActivated;
};

} // namespace Halvern

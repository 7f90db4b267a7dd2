/*
 * Loads the system and config records on waking, holds them in memory, and writes them and the
 * running save to a file each. Saves pass through WriteBetweenHooks, which tells the play area
 * before and after, and then through Write, where the record serialises itself. The two records
 * load through LoadData and slots through LoadSaveData, both ending in Read. Slot headers are
 * cached until m_needsRefreshHeaders marks them stale. InitializeOnAwake has to run before
 * SystemData() or ConfigData() is used, because it fills the optionals that they unwrap.
 */
#include "data/game_data.h"

#include "core/app/master_manager.h"
#include "core/platform/play_area_manager.h"
#include "data/local_data.h"
#include "data/save/file_io_manager.h"
#include "data/save/file_path_util.h"

namespace Halvern {

ENGINE_COMPONENT(GameData);

Languages GameData::ConfiguredLanguage() {
    return HasInstance() ? Instance()->ConfigData().Language.Value() : Languages::Japanese;
}

void GameData::Describe(Engine::Fields& fields) {
    fields("m_fileIOManager", m_fileIOManager)("m_directoryName", m_directoryName)("m_saveFileName", m_saveFileName);
    fields("m_systemFileName", m_systemFileName)("m_configFileName", m_configFileName);
}

void GameData::InitializeOnAwake() {
    // This path has no slot number yet; saving to or loading from a slot replaces it.
    m_currentSaveData.SetPath(ToFilePath(m_saveFileName));
    m_systemData.emplace(ToFilePath(m_systemFileName));
    m_configData.emplace(ToFilePath(m_configFileName));

    if (m_fileIOManager->CreateDirectory(ToDirPath())) {
        Log::Info("Save dictionary: {0}", ToDirPath());
    }
    LoadSystemData();
    LoadConfigData();
    // The result is dropped on purpose: the call fills the header cache now, so the first caller
    // that needs the list does not wait for up to 30 files to be read.
    FindHeaders();
}

void GameData::Start() {
    if (PlayAreaManager::HasInstance()) {
        m_playArea = PlayAreaManager::Instance();
    }

    if (MasterManager::HasInstance()) {
        const MasterManager& master = *MasterManager::Instance();
        master.OnBeforeEndInGame().Merge(master.OnQuitApplication()).Subscribe(*this, [this] { SaveSystemData(); });
    }
}

void GameData::OnApplicationPause(bool isPaused) {
    // Saves on the way into the pause, not on the way out. The second test covers a pause that
    // arrives before waking has created the record, when SystemData() would throw.
    if (isPaused && m_systemData) {
        SaveSystemData();
    }
}

void GameData::SetFlag(GameFlags flag, bool value) {
    // The record changes before the flag is emitted, so a subscriber that calls GetFlag already
    // sees the new value. Clearing a flag emits nothing.
    SystemData().SetFlag(flag, value);
    if (value) {
        m_subjectFlagActivated.Emit(flag);
    }
}

bool GameData::Save(int slot) {
    // One pair of hooks encloses both writes and is told the slot number. Calling SaveSystemData
    // here instead would nest a second pair for TARGET_SYSTEM.
    return WriteBetweenHooks(slot, [this, slot] {
        // The system record goes first, so that the flags on storage are never older than the newest slot.
        const bool isSystemWritten = Write(SystemData());
        // SaveToSlot stands on the left of && so that the slot is still written when the system
        // record failed; the other order would skip it.
        const bool isComplete = SaveToSlot(slot) && isSystemWritten;
        if (isComplete) {
            Log::Info("セーブスロット {0:00} へのセーブが完了しました", slot);
        }
        return isComplete;
    });
}

bool GameData::SaveToSlot(int slot) {
    m_currentSaveData.SetSequenceID(LocalData::Instance()->NextScenarioID());
    m_currentSaveData.SetPath(ToSlotPath(slot));
    // Set before the write and whatever its outcome, so the next FindHeaders reports what is
    // really on storage.
    m_needsRefreshHeaders = true;
    return Write(m_currentSaveData);
}

bool GameData::SaveSystemData() {
    return WriteBetweenHooks(TARGET_SYSTEM, [this] { return Write(SystemData()); });
}

bool GameData::SaveConfigData() {
    return WriteBetweenHooks(TARGET_CONFIG, [this] { return Write(ConfigData()); });
}

bool GameData::WriteBetweenHooks(int target, const std::function<bool()>& write) {
    if (m_playArea) {
        m_playArea->OnBeforeSave(*this, target);
    }
    const bool isWritten = write();
    // The closing hook also runs when the write answered false, so each opening hook is matched
    // after a failed save.
    if (m_playArea) {
        m_playArea->OnAfterSave(*this, target);
    }
    return isWritten;
}

bool GameData::Write(BaseSave& record) {
    return m_fileIOManager->WriteBinaryEncode(record.Path(), [&record](BinaryWriter& writer) { record.Save(writer); });
}

bool GameData::Read(BaseSave& record) {
    return m_fileIOManager->ReadBinaryDecode(record.Path(), [&record](BinaryReader& reader) { record.Load(reader); });
}

// A missing file counts as success, since a first run has none, and leaves the record at its
// defaults. False is kept for a file that exists but could not be read, which is what
// LoadSystemData acts on.
bool GameData::LoadData(BaseSave& record) {
    const auto note = [&record](std::string_view outcome) { Log::Info("[BNKLoasData]{0}{1}", record.Path(), outcome); };
    if (!m_fileIOManager->Exists(record.Path())) {
        note("not exist");
        record.Clear();
        return true;
    }

    note("is exist");
    const bool isRead = Read(record);
    note(isRead ? "load success" : "cant load");
    if (!isRead) {
        // Drops whatever a failed read may have put into the record before it stopped.
        record.Clear();
    }
    return isRead;
}

void GameData::LoadSystemData() {
    if (!LoadData(SystemData())) {
        m_fileIOManager->Move(SystemData().Path(), SystemData().Path() + ".unreadable");
    }
}

bool GameData::LoadSaveData(GameFileSave& record, int slot) {
    record.SetPath(ToSlotPath(slot));
    if (!IsExistSaveData(slot)) {
        Log::Error("OOPS: 'File {0}' is not available.", slot);
        return false;
    }
    return Read(record);
}

bool GameData::IsExistSaveData(int slot) const {
    return m_fileIOManager->Exists(ToSlotPath(slot));
}

// The reference is to the cached list itself, which a later call may clear and refill. Do not hold
// on to its elements across a save or a delete.
const std::vector<GameFileSave::Header>& GameData::FindHeaders() {
    // Reads the stale mark and clears it in one step, so repeated calls return the cache without
    // touching storage.
    if (std::exchange(m_needsRefreshHeaders, false)) {
        m_headerList.clear();
        for (int slot = 0; slot < SAVE_FILE_SLOTS; ++slot) {
            m_headerList.push_back(ReadHeader(slot));
        }
    }
    return m_headerList;
}

GameFileSave::Header GameData::ReadHeader(int slot) {
    if (!IsExistSaveData(slot)) {
        return GameFileSave::CreateEmptyHeader(slot);
    }
    // Reads into a local record, so listing the slots leaves the running save in m_currentSaveData
    // untouched.
    GameFileSave record;
    return LoadSaveData(record, slot) ? record.CreateHeader(slot) : GameFileSave::CreateCorruptedHeader(slot);
}

void GameData::DeleteAllSaveFiles() {
    for (int slot = 0; slot < SAVE_FILE_SLOTS; ++slot) {
        DeleteFile(ToSlotPath(slot));
    }
    Log::Warning("All file saves are deleted!");
}

void GameData::DeleteAllWithoutConfig() {
    DeleteAllSaveFiles();
    DeleteFile(SystemData().Path());
}

void GameData::DeleteAll() {
    DeleteAllWithoutConfig();
    DeleteFile(ConfigData().Path());
}

// Only marks the headers stale, so deleting all 30 slots costs one re-read at the next
// FindHeaders, not 30.
void GameData::DeleteFile(const std::string& path) {
    m_fileIOManager->Delete(path);
    m_needsRefreshHeaders = true;
}

std::string GameData::ToDirPath() const {
    return FilePathUtil::Combine({FileIOManagerBase::SdkPersistentDataPath(), m_directoryName + "/"});
}

std::string GameData::ToFilePath(std::string_view name) const {
    return FilePathUtil::Combine({ToDirPath(), name});
}

std::string GameData::ToSlotPath(int slot) const {
    // The number is appended without padding: with the default name, slot 7 is "save7" and the
    // autosave is "save0". Changing this form would leave existing saves unfound.
    return ToFilePath(m_saveFileName) + std::to_string(slot);
}

} // namespace Halvern

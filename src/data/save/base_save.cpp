#include "data/save/base_save.h"

#include "data/save/file_io_manager_base.h"
#include "foundation/engine_types.h"

namespace Halvern {

constinit const std::int32_t BaseSave::MagicID = FileIOManagerBase::ToMagicID('S', 'a', 'v', 'e');

BaseSave::LoadingErrorException::LoadingErrorException()
    : SaveDataException("OOPS: Loading is failed by some reason.") {}

BaseSave::LoadingErrorException::LoadingErrorException(std::string_view detail)
    : SaveDataException(Format("Loading says OOPS: {0}", detail)) {}

BaseSave::LoadingGameVersionErrorException::LoadingGameVersionErrorException()
    : LoadingErrorException("Invalid version") {}

BaseSave::LoadingGameVersionErrorException::LoadingGameVersionErrorException(int current, int found)
    : LoadingErrorException(Format("Game version fail (current = '{0}', got '{1}'.)", current, found)) {}

BaseSave::LoadingFileVersionErrorException::LoadingFileVersionErrorException()
    : LoadingErrorException("Invalid version") {}

BaseSave::LoadingFileVersionErrorException::LoadingFileVersionErrorException(int current, int found)
    : LoadingErrorException(Format("File version fail (current = '{0}', got '{1}'.)", current, found)) {}

void BaseSave::Clear() {
    m_gameVersion = GameVersion();
    m_fileVersion = FileVersion();
}

void BaseSave::Load(BinaryReader& reader) {
    Clear();
    LoadEnvelope(reader);
    try {
        LoadDataFromFile(m_fileVersion, reader);
    } catch (const EndOfStreamException&) {
        Log::Warning("{0}: Load interrupted due to EoS.", m_name);
    }
}

void BaseSave::LoadEnvelope(BinaryReader& reader) {
    if (reader.ReadInt32() != MagicID) {
        throw LoadingErrorException("Wrong Magic ID");
    }

    m_gameVersion = reader.ReadInt32();
    if (m_gameVersion > GameVersion()) {
        throw LoadingGameVersionErrorException(GameVersion(), m_gameVersion);
    }
    if (m_gameVersion < GameVersion()) {
        Log::Info("Old Game version loaded (current = '{0}', got '{1}'.)", GameVersion(), m_gameVersion);
        OnLoadOldGameVersion(m_gameVersion, reader);
    }

    m_fileVersion = reader.ReadInt32();
    if (m_fileVersion > FileVersion()) {
        throw LoadingFileVersionErrorException(FileVersion(), m_fileVersion);
    }
    if (m_fileVersion < FileVersion()) {
        Log::Info("Old File version loaded (current = '{0}', got '{1}'.)", FileVersion(), m_fileVersion);
        OnLoadOldFileVersion(m_fileVersion, reader);
    }
}

void BaseSave::OnLoadOldFileVersion(int oldVersion, BinaryReader& /*reader*/) {
    throw LoadingFileVersionErrorException(FileVersion(), oldVersion);
}

void BaseSave::Save(BinaryWriter& writer) {
    writer.WriteInt32(MagicID);
    writer.WriteInt32(GameVersion());
    writer.WriteInt32(FileVersion());
    SaveDataToFile(writer);
}

} // namespace Halvern

/*
 * Wraps a record's payload in an envelope of three 32-bit numbers: the magic, the game version and
 * the file version. Load resets the record, checks the envelope and passes the payload to the
 * derived class together with the file version it found. Save writes the same sequence, so the two
 * must change together.
 */
#include "data/save/base_save.h"

#include "data/save/file_io_manager_base.h"
#include "foundation/engine_types.h"

namespace Halvern {
namespace {

/// Reads one of the envelope's versions, which `kind` names. A newer one than `current` cannot be read; an older one
/// is logged and handed to `onOlder`, which may read what it has in front of the payload.
template <class NewerError, class OnOlder>
int ReadVersion(BinaryReader& reader, int current, std::string_view kind, OnOlder onOlder) {
    // With a current version of 3, a found 4 throws, 3 is returned quietly, and 2 is logged,
    // handed to `onOlder` and then returned, unless `onOlder` throws.
    const int found = reader.ReadInt32();
    if (found > current) {
        throw NewerError(current, found);
    }
    if (found < current) {
        Log::Info("Old {0} version loaded (current = '{1}', got '{2}'.)", kind, current, found);
        onOlder(found);
    }
    return found;
}

} // namespace

// Set at compile time, so static initialisers elsewhere can read it in whatever order they run.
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
    // Both calls are virtual and FileVersion is pure here, so Clear may run from a derived
    // constructor but not from BaseSave's own.
    m_gameVersion = GameVersion();
    m_fileVersion = FileVersion();
}

void BaseSave::Load(BinaryReader& reader) {
    Clear();
    LoadEnvelope(reader);
    // Only the payload may end early. An end inside the envelope leaves this method as an
    // exception, because the versions are then unknown.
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

    // The old-version hook runs before the file version is read, so whatever it consumes must lie
    // between the two numbers.
    m_gameVersion = ReadVersion<LoadingGameVersionErrorException>(
        reader, GameVersion(), "Game", [&](int oldVersion) { OnLoadOldGameVersion(oldVersion, reader); });
    m_fileVersion = ReadVersion<LoadingFileVersionErrorException>(
        reader, FileVersion(), "File", [&](int oldVersion) { OnLoadOldFileVersion(oldVersion, reader); });
}

void BaseSave::OnLoadOldFileVersion(int oldVersion, BinaryReader& /*reader*/) {
    // An override that returns lets the load go on, and LoadDataFromFile then receives the old
    // number.
    throw LoadingFileVersionErrorException(FileVersion(), oldVersion);
}

void BaseSave::Save(BinaryWriter& writer) {
    writer.WriteInt32(MagicID);
    // The current versions are written, not the loaded ones, so saving a record read from an older
    // file brings that file up to date.
    writer.WriteInt32(GameVersion());
    writer.WriteInt32(FileVersion());
    SaveDataToFile(writer);
}

} // namespace Halvern

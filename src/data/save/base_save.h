#pragma once

#include <string>
#include <string_view>

#include "data/save/bytes.h"

namespace Halvern {

/// What the three save records share: a path, and the envelope of magic and versions around their payload.
///
/// GameData owns the records and decides when they are read and written. Loading changes a record in place. One
/// whose load threw is left partly filled, for its owner to clear.
class BaseSave {
public:
    class LoadingErrorException : public SaveDataException {
    public:
        LoadingErrorException();
        explicit LoadingErrorException(std::string_view detail);
    };

    class LoadingGameVersionErrorException : public LoadingErrorException {
    public:
        LoadingGameVersionErrorException();
        LoadingGameVersionErrorException(int current, int found);
    };

    class LoadingFileVersionErrorException : public LoadingErrorException {
    public:
        LoadingFileVersionErrorException();
        LoadingFileVersionErrorException(int current, int found);
    };

    static const std::int32_t MagicID;

    virtual ~BaseSave() = default;

    const std::string& Path() const { return m_path; }
    virtual int GameVersion() const { return 0; }
    virtual int FileVersion() const = 0;

    /// Puts every field back to its default.
    virtual void Clear();

    /// Clears the record and reads it. Throws SaveDataException for a wrong magic, a version it cannot read or a
    /// damaged field. A payload that merely ends early is a warning: the missing fields keep their defaults.
    void Load(BinaryReader& reader);
    void Save(BinaryWriter& writer);

protected:
    /// `name` is how the log calls this kind of record.
    BaseSave(std::string_view name, std::string path) : m_name(name), m_path(std::move(path)) {}

    void SetPath(std::string path) { m_path = std::move(path); }

    virtual void LoadDataFromFile(int oldFileVersion, BinaryReader& reader) = 0;
    virtual void OnLoadOldGameVersion(int /*oldVersion*/, BinaryReader& /*reader*/) {}
    /// Refuses the file, unless a record knows better.
    virtual void OnLoadOldFileVersion(int oldVersion, BinaryReader& reader);
    virtual void SaveDataToFile(BinaryWriter& writer) = 0;

private:
    void LoadEnvelope(BinaryReader& reader);

    std::string_view m_name;
    std::string m_path;
    int m_fileVersion = 0;
    int m_gameVersion = 0;
};

} // namespace Halvern

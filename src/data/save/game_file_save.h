#pragma once

#include "data/save/base_save.h"
#include "data/save/date_time_offset.h"

namespace Halvern {

/// A save slot: the scenario to resume, and when it was saved. Writing it stamps it with the present time.
class GameFileSave final : public BaseSave {
public:
    /// What the file menus show of a slot.
    struct Header {
        Header(int id, bool isEmpty) : fileIndex(id), IsEmpty(isEmpty) {}

        int fileIndex;
        bool IsEmpty;
        bool IsCorrupted = false;
        int SequenceID = 0;
        DateTimeOffset SavedTime;
    };

    explicit GameFileSave(std::string path = {}) : BaseSave("GameFileSave", std::move(path)) {}

    using BaseSave::SetPath;

    int FileVersion() const override { return VERSION; }
    void Clear() override;

    int SequenceID() const { return m_sequenceID; }
    void SetSequenceID(int sequenceID) { m_sequenceID = sequenceID; }
    const DateTimeOffset& SavedTime() const { return m_savedTime; }

    Header CreateHeader(int fileIndex) const;
    static Header CreateEmptyHeader(int fileIndex);
    static Header CreateCorruptedHeader(int fileIndex);

private:
    static constexpr int VERSION = 1;

    void LoadDataFromFile(int oldFileVersion, BinaryReader& reader) override;
    void SaveDataToFile(BinaryWriter& writer) override;

    int m_sequenceID = 0;
    DateTimeOffset m_savedTime;
};

} // namespace Halvern

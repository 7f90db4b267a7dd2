/*
 * Reads and writes a slot as its sequence number, local ticks and offset, and makes the headers
 * that describe a slot. Loading and saving must keep the same order and widths.
 */
#include "data/save/game_file_save.h"

namespace Halvern {

void GameFileSave::Clear() {
    BaseSave::Clear();
    m_sequenceID = 0;
    m_savedTime = {};
}

GameFileSave::Header GameFileSave::CreateHeader(int fileIndex) const {
    Header header(fileIndex, false);
    header.SequenceID = m_sequenceID;
    header.SavedTime = m_savedTime;
    return header;
}

GameFileSave::Header GameFileSave::CreateEmptyHeader(int fileIndex) {
    return {fileIndex, true};
}

GameFileSave::Header GameFileSave::CreateCorruptedHeader(int fileIndex) {
    Header header(fileIndex, false);
    // A damaged slot does not count as empty; its other fields keep their defaults.
    header.IsCorrupted = true;
    return header;
}

void GameFileSave::LoadDataFromFile(int /*oldFileVersion*/, BinaryReader& reader) {
    m_sequenceID = reader.ReadInt32();
    // Separate variables fix the reading order, which C++ leaves open between the arguments of a
    // call.
    const Ticks localTicks(reader.ReadInt64());
    const Ticks offset(reader.ReadInt64());
    // Throws SaveDataException when the stored date or offset is out of range.
    m_savedTime = DateTimeOffset(localTicks, offset);
}

void GameFileSave::SaveDataToFile(BinaryWriter& writer) {
    // The stamp is kept, so a header made afterwards shows the time in the file.
    m_savedTime = DateTimeOffset::Now();
    writer.WriteInt32(m_sequenceID);
    writer.WriteInt64(m_savedTime.LocalTicks().count());
    writer.WriteInt64(m_savedTime.Offset().count());
}

} // namespace Halvern

/*
 * Reads a scenario's commands from CSV and gives bounds-checked access to their arguments. Read
 * takes the version line first and then hands the same reader on for the rows, so the two steps
 * must keep the order of the file. The accessors go through Holds, which decides between the
 * stored value and the caller's default.
 */
#include "data/tables/sequence_data.h"

namespace Halvern {

namespace {

const CsvTableRegistration<SequenceData> SEQUENCE_TABLES("SequenceData");

template <class T>
bool Holds(const std::vector<T>& values, int index, size_t count = 1) {
    // The sign is tested before the cast: -1 would wrap to the largest size_t, and adding 1 would
    // bring it back to 0, which passes. With five floats and a count of 3, start 2 gives 5 and
    // fits; start 3 gives 6 and does not.
    return index >= 0 && static_cast<size_t>(index) + count <= values.size();
}

template <class T>
T ValueOr(const std::vector<T>& values, int index, T fallback) {
    return Holds(values, index) ? values[static_cast<size_t>(index)] : fallback;
}

} // namespace

int SequenceData::Param::GetInt(int index, int defaultValue) const {
    return ValueOr(DataInt, index, defaultValue);
}

float SequenceData::Param::GetFloat(int index, float defaultValue) const {
    return ValueOr(DataFloat, index, defaultValue);
}

std::string SequenceData::Param::GetString(int index, std::string defaultValue) const {
    return ValueOr(DataString, index, std::move(defaultValue));
}

Vector3 SequenceData::Param::GetVector3(int startIndex, Vector3 defaultValue) const {
    if (!Holds(DataFloat, startIndex, 3)) {
        return defaultValue;
    }
    return {GetFloat(startIndex), GetFloat(startIndex + 1), GetFloat(startIndex + 2)};
}

void SequenceData::Read(Engine::CsvReader& reader) {
    // Next must run before a cell is read, and the && chain keeps that order.
    const bool hasVersion = reader.Next() && reader.Cell(0) == "Version" && !reader.Cell(1).empty();
    if (!hasVersion || !CsvCell::Parse(reader.Cell(1), Version)) {
        reader.Fail("expected 'Version' and its number on the first line");
    }

    param = ReadCsvRows<Param>(reader, {{"CommandType", &Param::CommandType},
                                        {"DataInt", &Param::DataInt},
                                        {"DataFloat", &Param::DataFloat},
                                        {"DataString", &Param::DataString},
                                        CsvColumn<Param>("Note")});
}

} // namespace Halvern

#pragma once

#include "data/definitions/command_types.h"
#include "foundation/assets/csv_table.h"

namespace Halvern {

/// The commands of one scenario, in the order of play.
class SequenceData : public CsvTable {
public:
    /// One command: its kind, and arguments whose meaning that kind gives them by position. The accessors answer their
    /// default for a position that the row does not have.
    struct Param {
        int GetInt(int index, int defaultValue = 0) const;
        float GetFloat(int index, float defaultValue = 0.0f) const;
        std::string GetString(int index, std::string defaultValue = {}) const;
        /// Three floats in a row; the default unless all three are there.
        Vector3 GetVector3(int startIndex, Vector3 defaultValue = Vector3(0.0f)) const;

        /// Compares the values; where the rows stand plays no part.
        bool operator==(const Param& other) const {
            return CommandType == other.CommandType && DataInt == other.DataInt && DataFloat == other.DataFloat &&
                   DataString == other.DataString;
        }

        CommandTypes CommandType{};
        std::vector<int> DataInt;
        std::vector<float> DataFloat;
        std::vector<std::string> DataString;
        /// The line of the file on which the row starts; 0 for one made by code.
        int Line = 0;
    };

    void Read(Engine::CsvReader& reader) override;

    /// The format of the rows.
    int Version = 0;
    std::vector<Param> param;
};

} // namespace Halvern

#pragma once

#include "data/tables/sequence_data.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// The changes that the layout of rows has been through. Each value is the last table version with the old layout.
ENGINE_ENUM(SequenceVersions, _VERSION_SKIP_REVERSE, _VERSION_FACIAL_SKIP_REVERSE, _VERSION_FORCUS_UP_SCALE,
            _FORCUS_UP_SOURCES, _TEXT_2D_VOICE, _MEMORY_MODE, _SELECTION_MODE, Current);

/// A row as a command's constructor reads it: its values, and where in its table it stands.
///
/// A value that is asked for without a default is required. If the row is too short the read throws
/// `std::out_of_range`, naming the file and line, and the scenario does not load. A row type that hands its values to a
/// base's constructor reads them inside braces, `Command{row.Int(1), row.Flag(2)}`, so that they are read, and the
/// first missing one is reported, in the order written.
class CommandRow {
public:
    /// `file` is the table's, for messages.
    explicit CommandRow(const SequenceData::Param& values, int version = Engine::ToInt(SequenceVersions::Current),
                        bool hasPassedFirstFade = true, std::string_view file = {})
        : m_values(values), m_version(version), m_hasPassedFirstFade(hasPassedFirstFade), m_file(file) {}

    int IntCount() const { return static_cast<int>(m_values.DataInt.size()); }
    int FloatCount() const { return static_cast<int>(m_values.DataFloat.size()); }

    int Int(int index) const;
    int Int(int index, int fallback) const { return index < IntCount() ? Int(index) : fallback; }
    bool Flag(int index) const { return Int(index) != 0; }
    bool Flag(int index, bool fallback) const { return index < IntCount() ? Flag(index) : fallback; }
    /// The number is not checked against the enumeration's names.
    template <typename Enum>
    Enum As(int index) const {
        return static_cast<Enum>(Int(index));
    }
    template <typename Enum>
    Enum As(int index, Enum fallback) const {
        return index < IntCount() ? As<Enum>(index) : fallback;
    }
    /// The ints from `first` to the end of the row.
    template <typename Enum>
    std::vector<Enum> AllFrom(int first) const {
        std::vector<Enum> values;
        for (int index = first; index < IntCount(); ++index) {
            values.push_back(As<Enum>(index));
        }
        return values;
    }

    float Float(int index) const;
    float Float(int index, float fallback) const { return index < FloatCount() ? Float(index) : fallback; }
    /// Three floats. The default stands in for all of them when any is missing.
    Vector3 Vector(int first) const { return {Float(first), Float(first + 1), Float(first + 2)}; }
    Vector3 Vector(int first, const Vector3& fallback) const {
        return first + 2 < FloatCount() ? Vector(first) : fallback;
    }
    /// Four floats.
    Color Colour(int first) const { return {Float(first), Float(first + 1), Float(first + 2), Float(first + 3)}; }

    const std::string& String(int index) const;

    /// "file:line" for messages about the row; empty for a row that was made by code.
    std::string Where() const;
    /// The text after "file:line: ", or alone for a row that was made by code.
    std::string At(std::string_view text) const;

    int Version() const { return m_version; }
    /// Whether the table has the layout that `change` brought.
    bool IsAfter(SequenceVersions change) const { return m_version > Engine::ToInt(change); }
    /// Whether a row above this one, or this one, fades the screen in.
    bool HasPassedFirstFade() const { return m_hasPassedFirstFade; }
    /// What a stored play flag asks for: the oldest tables stored "skip" in its place.
    bool AsksToPlay(bool stored) const { return stored != (m_version == 0); }
    /// The same for a character's fade flag. Nothing fades before the screen has faded in.
    bool AsksToFade(bool stored) const { return m_hasPassedFirstFade && AsksToPlay(stored); }

private:
    const SequenceData::Param& m_values;
    int m_version;
    bool m_hasPassedFirstFade;
    std::string_view m_file;
};

/// Appends a command's values to a row: `RowWriter(data).Ints(Chara, IsFade).Floats(Position, Duration);`.
class RowWriter {
public:
    explicit RowWriter(SequenceData::Param& row) : m_row(row) {}

    /// Numbers, flags and enumerations.
    template <typename... Values>
    RowWriter& Ints(const Values&... values) {
        (m_row.DataInt.push_back(static_cast<int>(values)), ...);
        return *this;
    }
    /// Numbers, vectors and colours.
    template <typename... Values>
    RowWriter& Floats(const Values&... values) {
        (Append(values), ...);
        return *this;
    }

private:
    void Append(float value) { m_row.DataFloat.push_back(value); }
    void Append(const Vector3& value);
    void Append(const Color& value);

    SequenceData::Param& m_row;
};

} // namespace Halvern

/*
 * Reads a row's values with a bounds check, and writes vectors and colours back as plain floats.
 * Int, Float and String all go through Required, whose error carries the row's place in its table.
 */
#include "scenario/engine/command_row.h"

namespace Halvern {
namespace {

template <typename T>
const T& Required(const std::vector<T>& list, int index, std::string_view listName, const CommandRow& row,
                  CommandTypes type) {
    // The signed size lets a negative index be caught as well. Asking for DataInt[3] in a row of
    // two ints reports that 4 or more were expected and 2 found.
    if (index < 0 || index >= std::ssize(list)) {
        throw std::out_of_range(
            row.At(Format("A {0} row has no {1}[{2}]. Expected {3} or more values in {1}, found {4}.", type, listName,
                          index, index + 1, list.size())));
    }
    return list[index];
}

} // namespace

int CommandRow::Int(int index) const {
    return Required(m_values.DataInt, index, "DataInt", *this, m_values.CommandType);
}

float CommandRow::Float(int index) const {
    return Required(m_values.DataFloat, index, "DataFloat", *this, m_values.CommandType);
}

const std::string& CommandRow::String(int index) const {
    return Required(m_values.DataString, index, "DataString", *this, m_values.CommandType);
}

std::string CommandRow::Where() const {
    return m_file.empty() ? std::string() : Format("{0}:{1}", m_file, m_values.Line);
}

std::string CommandRow::At(std::string_view text) const {
    return m_file.empty() ? std::string(text) : Format("{0}: {1}", Where(), text);
}

void RowWriter::Append(const Vector3& value) {
    // The order must match CommandRow::Vector, and below CommandRow::Colour, which read the floats
    // back by position.
    Floats(value.x, value.y, value.z);
}

void RowWriter::Append(const Color& value) {
    Floats(value.r, value.g, value.b, value.a);
}

} // namespace Halvern

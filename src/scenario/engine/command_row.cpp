#include "scenario/engine/command_row.h"

namespace Halvern {
namespace {

template <typename T>
const T& Required(const std::vector<T>& list, int index, std::string_view listName, CommandTypes type) {
    if (index < 0 || index >= std::ssize(list)) {
        throw std::out_of_range(Format("A {0} row has no {1}[{2}].", type, listName, index));
    }
    return list[index];
}

} // namespace

int CommandRow::Int(int index) const {
    return Required(m_values.DataInt, index, "DataInt", m_values.CommandType);
}

float CommandRow::Float(int index) const {
    return Required(m_values.DataFloat, index, "DataFloat", m_values.CommandType);
}

const std::string& CommandRow::String(int index) const {
    return Required(m_values.DataString, index, "DataString", m_values.CommandType);
}

void RowWriter::Append(const Vector3& value) {
    Floats(value.x, value.y, value.z);
}

void RowWriter::Append(const Color& value) {
    Floats(value.r, value.g, value.b, value.a);
}

} // namespace Halvern

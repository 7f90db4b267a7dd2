#pragma once

#include <memory>
#include <span>

#include "foundation/assets/addressable_preparer.h"

namespace Halvern {

/// Holds one table asset, a `T` with its rows in `param`. Without an asset it is a table without rows.
template <class T>
class IExcelTable {
public:
    using Row = typename T::Param;

    IExcelTable() = default;
    explicit IExcelTable(std::shared_ptr<const T> data) : m_data(std::move(data)) {}
    virtual ~IExcelTable() = default;

    virtual void Load() = 0;
    virtual int GetCount() const { return static_cast<int>(Rows().size()); }
    virtual void Clear() { m_data.reset(); }
    virtual void ClearImmediate() { m_data.reset(); }

    bool IsValid() const { return m_data != nullptr; }
    /// The file of the asset, for messages; empty without one.
    std::string_view File() const { return m_data ? std::string_view(m_data->File()) : std::string_view(); }
    std::span<const Row> Rows() const { return m_data ? std::span<const Row>(m_data->param) : std::span<const Row>(); }
    /// Null for an index outside the rows. Good for as long as the asset is held.
    const Row* GetData(int index) const {
        return static_cast<size_t>(index) < Rows().size() ? &Rows()[static_cast<size_t>(index)] : nullptr;
    }

protected:
    /// Holds the preloaded asset of that address, or none.
    void LoadFrom(std::string_view address) { m_data = AddressableUtil::LoadSync<T>(address); }

    std::shared_ptr<const T> m_data;
};

/// The first of the rows whose `field` equals `value`; null when there is none.
template <class Rows, class Row, class Field, class Value>
const Row* FindRow(const Rows& rows, Field Row::*field, const Value& value) {
    for (const Row& row : rows) {
        if (row.*field == value) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace Halvern

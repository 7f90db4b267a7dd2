#pragma once

#include "data/tables/sequence_data.h"
#include "foundation/assets/excel_table.h"

namespace Halvern {

/// The lines of one scenario, which its commands refer to by index.
class ScenarioTableData : public CsvTable {
public:
    struct Param {
        /// The speaker's id; 0 for none.
        int Chara = 0;
        std::string TextJp;
        std::string TextEg;
        std::string TextChS;
        std::string TextChT;
        /// Empty when the line is not voiced.
        std::string Voice;
        /// The line of the file on which the row starts.
        int Line = 0;
    };

    void Read(Engine::CsvReader& reader) override;

    std::vector<Param> param;
};

/// Holds the commands of one scenario. One that was not preloaded leaves it without rows.
class SequenceTable : public IExcelTable<SequenceData> {
public:
    using IExcelTable::IExcelTable;

    static std::string AddressOf(int scenarioID) { return Format("Tables/SequenceData{0:D5}", scenarioID); }

    /// Does nothing: there is no table without an id.
    void Load() override {}
    void Load(int scenarioID) { Load(AddressOf(scenarioID)); }
    void Load(std::string_view fullPath) { LoadFrom(fullPath); }
    void SetData(std::shared_ptr<const SequenceData> data) { m_data = std::move(data); }

    /// 0 without an asset.
    int GetVersion() const { return m_data ? m_data->Version : 0; }
};

/// Holds the lines of one scenario. One that was not preloaded leaves it without rows.
class ScenarioTextTable : public IExcelTable<ScenarioTableData> {
public:
    using IExcelTable::IExcelTable;

    static std::string AddressOf(int scenarioID) { return Format("Tables/ScenarioData{0:D5}", scenarioID); }

    /// Throws std::logic_error: there is no table without an id.
    void Load() override;
    void Load(int scenarioID) { Load(AddressOf(scenarioID)); }
    void Load(std::string_view fullPath) { LoadFrom(fullPath); }

    /// The Japanese text, or the English one when any other language is set. A bad index warns and gives nothing.
    std::string GetText(int index) const;
};

} // namespace Halvern

/*
 * Turns the CSV rows of a scenario into param, then serves their texts by index in the configured
 * language. Until a ScenarioTextTable is loaded with a scenario id, GetText has no rows to answer
 * from.
 */
#include "data/tables/scenario_tables.h"

#include "data/game_data.h"

namespace Halvern {

namespace {
const CsvTableRegistration<ScenarioTableData> TEXT_TABLES("ScenarioData");
}

void ScenarioTableData::Read(Engine::CsvReader& reader) {
    // The Note column is named without a member, so its text is not kept in a Param.
    param = ReadCsvRows<Param>(reader, {{"Chara", &Param::Chara},
                                        {"TextJp", &Param::TextJp},
                                        {"TextEg", &Param::TextEg},
                                        {"TextChS", &Param::TextChS},
                                        {"TextChT", &Param::TextChT},
                                        {"Voice", &Param::Voice},
                                        CsvColumn<Param>("Note")});
}

void ScenarioTextTable::Load() {
    throw std::logic_error("A text table cannot be loaded without a scenario id.");
}

std::string ScenarioTextTable::GetText(int index) const {
    const Row* row = GetData(index);
    if (!row) {
        Log::Warning("Index out of bounds!!");
        return {};
    }
    return GameData::ConfiguredLanguage() == Languages::Japanese ? row->TextJp : row->TextEg;
}

} // namespace Halvern

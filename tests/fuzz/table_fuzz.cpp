// No text may crash the CSV reader or the tables that are read with it.

#include "data/tables/chara_tables.h"
#include "data/tables/scenario_tables.h"

namespace {

/// Takes any cells, so that it gets to the end of a text that no real table accepts.
struct AnyTable {
    void Read(Engine::CsvReader& reader) {
        while (reader.Next()) {
        }
    }
};

template <class Table>
void TryTable(std::string_view text) {
    try {
        Engine::CsvReader reader(text, "input");
        Table().Read(reader);
    } catch (const Engine::ContentError&) {
        // Refusing is fine.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TryTable<AnyTable>(text);
    // The first letter of its heading picks the table: the others would only refuse that heading.
    if (text.starts_with('C')) {
        TryTable<Halvern::ScenarioTableData>(text);
    } else if (text.starts_with('i')) {
        TryTable<Halvern::Data_Character>(text);
    } else {
        TryTable<Halvern::SequenceData>(text);
    }
    return 0;
}

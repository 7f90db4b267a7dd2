/*
 * Reads the character name and style tables from CSV and answers look-ups by id or by name. Each
 * table's Load reads the rows and then reports repeated ids, while the Find methods log a miss and
 * return null, which callers must check. The two tables treat characters not yet known
 * differently: names are hidden behind one shared row, but colours come from the character's real
 * row.
 */
#include "data/tables/chara_tables.h"

#include "data/game_data.h"

namespace Halvern {

namespace {

// Constructing these constants registers each row class under its table name.
const CsvTableRegistration<Entity_CharaName> NAME_TABLE("CharaName");
const CsvTableRegistration<Data_Character> STYLE_TABLE("DataCharacter");

template <class Row>
void LogRepeatedIds(std::span<const Row> rows, std::string_view address) {
    for (const Row& row : rows) {
        // FindRow gives the first row with the id, so a row that is not its own match is a repeat.
        // With three rows of one id, the second and third are logged. Addresses are compared, so
        // the loop must go over references and not copies.
        if (FindRow(rows, &Row::id, row.id) != &row) {
            Log::Error("{0}: the id {1} is repeated; the first row is kept.", address, row.id);
        }
    }
}

} // namespace

void Entity_CharaName::Read(Engine::CsvReader& reader) {
    // Each pair ties a column of the file to the member that receives it.
    param = ReadCsvRows<Param>(reader, {{"id", &Param::id},
                                        {"name", &Param::name},
                                        {"ja", &Param::ja},
                                        {"en", &Param::en},
                                        {"chs", &Param::chs},
                                        {"cht", &Param::cht}});
}

void Data_Character::Read(Engine::CsvReader& reader) {
    param = ReadCsvRows<Param>(reader, {{"id", &Param::id},
                                        {"name", &Param::name},
                                        {"colorBackground", &Param::colorBackground},
                                        {"colorText", &Param::colorText}});
}

void CharaTable::Load() {
    constexpr std::string_view ADDRESS = "Settings/CharaName";
    LoadFrom(ADDRESS);
    LogRepeatedIds(Rows(), ADDRESS);
}

const CharaTable::Row* CharaTable::FindDataByID(CharaID charaID) const {
    // The id column is a plain int in this table, unlike in Data_Character, hence the conversion.
    const Row* row = FindRow(Rows(), &Row::id, Engine::ToInt(charaID));
    if (!row) {
        Log::Warning("NOT FOUND: CharaID = {0}", charaID);
    }
    return row;
}

const CharaTable::Row* CharaTable::FindDataByName(std::string_view name) const {
    const Row* row = FindRow(Rows(), &Row::name, name);
    if (!row) {
        Log::Warning("NOT FOUND: name = {0}", name);
    }
    return row;
}

std::string CharaTable::FindName(CharaID charaID) const {
    // The id is swapped before the look-up, so the real name of someone unknown is not fetched at
    // all.
    const Row* row = FindDataByID(GameDefine::IsUnknownChara(charaID) ? CharaID::UNKNOWN : charaID);
    if (!row) {
        return {};
    }
    switch (GameData::ConfiguredLanguage()) {
        case Languages::Japanese: return row->ja;
        case Languages::SimplifiedChinese: return row->chs;
        case Languages::TraditionalChinese: return row->cht;
        // English also serves any language without a case above.
        default: return row->en;
    }
}

int CharaTable::NameToID(std::string_view name) const {
    const Row* row = FindDataByName(name);
    // A miss still logs its warning through FindDataByName, and the caller gets a usable id
    // instead of an error.
    return row ? row->id : Engine::ToInt(CharaID::BASE);
}

void CharaTextDataTable::Load() {
    constexpr std::string_view ADDRESS = "Settings/DataCharacter";
    LoadFrom(ADDRESS);
    LogRepeatedIds(Rows(), ADDRESS);
}

const CharaTextDataTable::Row* CharaTextDataTable::FindDataByID(CharaID charaID) const {
    // The look-up and the error message both use the mapped id, so a logged id can differ from the
    // one passed in.
    const CharaID id = GameDefine::NamedCharaID(charaID);
    const Row* row = FindRow(Rows(), &Row::id, id);
    if (!row) {
        Log::Error("NOT FOUND: CharaID = {0}", id);
    }
    return row;
}

const CharaTextDataTable::Row* CharaTextDataTable::FindDataByName(std::string_view name) const {
    const Row* row = FindRow(Rows(), &Row::name, name);
    if (!row) {
        Log::Error("NOT FOUND: name = {0}", name);
    }
    return row;
}

} // namespace Halvern

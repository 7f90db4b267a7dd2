#pragma once

#include "data/definitions/game_define.h"
#include "foundation/assets/csv_table.h"
#include "foundation/assets/excel_table.h"

namespace Halvern {

class Entity_CharaName : public CsvTable {
public:
    struct Param {
        int id = 0;
        /// For look-ups; the player sees the four below.
        std::string name;
        std::string ja;
        std::string en;
        std::string chs;
        std::string cht;
    };

    void Read(Engine::CsvReader& reader) override;

    std::vector<Param> param;
};

class Data_Character : public CsvTable {
public:
    struct Param {
        CharaID id{};
        std::string name;
        Color colorBackground = Colors::WHITE;
        Color colorText = Colors::BLACK;
    };

    void Read(Engine::CsvReader& reader) override;

    std::vector<Param> param;
};

/// The characters' names. DataManager owns it. Of rows with one id the first counts; a missing row is logged.
class CharaTable : public IExcelTable<Entity_CharaName> {
public:
    void Load() override;

    const Row* FindDataByID(CharaID charaID) const;
    const Row* FindDataByName(std::string_view name) const;
    /// In the configured language. Everyone not yet known shares the name of UNKNOWN. Empty without a row.
    std::string FindName(CharaID charaID) const;
    /// The monologue's id when nobody has that name.
    int NameToID(std::string_view name) const;
};

/// The colours of the characters' name plates. DataManager owns it. A missing row is logged as an error.
class CharaTextDataTable : public IExcelTable<Data_Character> {
public:
    void Load() override;

    /// Someone not yet known has the colours of who they are.
    const Row* FindDataByID(CharaID charaID) const;
    const Row* FindDataByName(std::string_view name) const;
};

} // namespace Halvern

/*
 * Turns the CSV files of one folder into a single list of rows, each holding a key and its text in
 * six languages. Loading lists the files, parses each into rows by column name and appends them to
 * `param`; TextIn then picks one column of a row.
 */
#include "data/localize/localize_data.h"

#include "foundation/assets/csv_table.h"

namespace Halvern {

ENGINE_DATA_ASSET(LocalizeData);
ENGINE_DATA_ASSET(LocalizeSpriteSet);

namespace {

using Param = LocalizeData::Param;

// German and French may be missing from a file. The Note column is tied to no field, so its text
// does not reach the rows.
std::vector<Param> ReadStrings(const Engine::AssetSource& file) {
    const std::string text = file.ReadBytes();
    Engine::CsvReader reader(text, file.path.string());
    return ReadCsvRows<Param>(reader, {{"KEY", &Param::KEY},
                                       {"Japanese", &Param::Japanese},
                                       {"English", &Param::English},
                                       {"German", &Param::German, CsvPresence::Optional},
                                       {"French", &Param::French, CsvPresence::Optional},
                                       {"SimplifiedChinese", &Param::SimplifiedChinese},
                                       {"TraditionalChinese", &Param::TraditionalChinese},
                                       CsvColumn<Param>("Note")});
}

} // namespace

// The pointer leads into this row, so it is good only while the row lives.
const std::string* LocalizeData::Param::TextIn(Languages language) const {
    switch (language) {
        case Languages::Japanese: return &Japanese;
        case Languages::English: return &English;
        case Languages::German: return &German;
        case Languages::French: return &French;
        case Languages::SimplifiedChinese: return &SimplifiedChinese;
        case Languages::TraditionalChinese: return &TraditionalChinese;
        default: return nullptr;
    }
}

void LocalizeData::OnLoaded(const Engine::AssetSource& source) {
    constexpr std::string_view EXTENSION = ".csv";
    for (const std::string& address : source.store.List(m_folder, EXTENSION)) {
        // Keys are not compared here. One repeated in a later file simply comes later in the list,
        // and LocalizeManager then keeps the earlier row.
        std::ranges::move(ReadStrings(source.store.Open(address, EXTENSION)), std::back_inserter(param));
    }
}

} // namespace Halvern

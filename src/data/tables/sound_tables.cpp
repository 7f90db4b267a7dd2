/*
 * Lists the fields of the sound tables for the asset system and looks entries up by id, character
 * or cue name. Lookups take the first match; a miss comes back as null, or as DEFAULT_LIP_SYNC for
 * a cue.
 */
#include "data/tables/sound_tables.h"

#include "foundation/assets/excel_table.h"

namespace Halvern {

ENGINE_DATA_ASSET(BgmData);
ENGINE_DATA_ASSET(SceneSoundData);
ENGINE_DATA_ASSET(LipSyncDefine);

void BgmData::Param::Describe(Engine::Fields& fields) {
    fields("ID", ID)("Layer", Layer)("Parts", Parts)("Bpm", Bpm)("Bars", Bars)("Beats", Beats);
    fields("UnitPerBar", UnitPerBar)("Intro", Intro)("Outro", Outro)("SingleClip", SingleClip)("FadeBars", FadeBars);
}

const BgmData::Param* BgmData::FindByID(int id) const {
    const Param* row = FindRow(param, &Param::ID, id);
    if (!row) {
        Log::Error("Cannnot Find Bgm Data! id = {0}", id);
    } else if (std::ranges::count(param, id, &Param::ID) > 1) {
        // A repeated id is only reported: the row already found is still returned.
        Log::Error("{0}: the id {1} is repeated; the first row is kept.", Address(), id);
    }
    return row;
}

void SceneSoundData::Data::Describe(Engine::Fields& fields) {
    fields("DistanceFromCenter", DistanceFromCenter)("GainLevel", GainLevel)("ReflectionLP", ReflectionLP);
    fields("ReflectionLevel", ReflectionLevel)("ReverbLevel", ReverbLevel)("DirectLevel", DirectLevel);
    fields("AzimuthCorrection", AzimuthCorrection)("DistanceCorrection", DistanceCorrection);
}

const SceneSoundData::DataSet* SceneSoundData::FindDataSet(CharaID chara) const {
    return FindRow(DataList, &DataSet::Chara, chara);
}

bool SceneSoundData::TryFindDataSet(CharaID chara, const DataSet*& dataSet) const {
    dataSet = FindDataSet(chara);
    return dataSet != nullptr;
}

int LipSyncDefine::AnimationIndex(CharaID chara, std::string_view cueName) {
    const auto lists = AddressableUtil::LoadSync<LipSyncDefine>(ADDRESS);
    // The contains test comes first because at throws for a character without a list.
    if (!lists || !lists->m_cues.contains(chara)) {
        return DEFAULT_LIP_SYNC;
    }
    const std::vector<std::string>& cues = lists->m_cues.at(chara);
    const auto found = std::ranges::find(cues, cueName);
    // The added 1 keeps 0 free for the default: a cue at position 0 gives 1, one at position 2
    // gives 3, and an unlisted cue gives 0.
    return found == cues.end() ? DEFAULT_LIP_SYNC : static_cast<int>(found - cues.begin()) + 1;
}

} // namespace Halvern

#pragma once

#include <algorithm>

#include "data/definitions/game_define.h"
#include "engine/assets/data_asset.h"

namespace Halvern {

/// For each character, indexes of blend shapes of its face.
class MorphTargetTable : public Engine::DataAsset {
public:
    struct Data {
        void Describe(Engine::Fields& fields) { fields("Chara", Chara)("MorpthTargetIndex", MorpthTargetIndex); }

        CharaID Chara = CharaID::BASE;
        std::vector<int> MorpthTargetIndex;
    };

    void Describe(Engine::Fields& fields) override { fields("DataList", DataList); }

    /// The first row for that character, or null.
    const Data* FindData(CharaID chara) const {
        const auto row = std::ranges::find(DataList, chara, &Data::Chara);
        return row != DataList.end() ? &*row : nullptr;
    }

private:
    std::vector<Data> DataList;
};

/// Elements 10 to 14 of a row are the five shapes of the mouth.
class AdvCharaMorpthTargetData : public MorphTargetTable {};

/// A row has eight shapes around the eyes, in pairs: for looking up, down, up and down.
class AdvCharaLookAtMorpthTargetData : public MorphTargetTable {};

} // namespace Halvern

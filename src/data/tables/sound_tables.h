#pragma once

#include <map>

#include "data/definitions/game_define.h"
#include "engine/assets/data_asset.h"

namespace Halvern {

/// The layered music tracks.
class BgmData : public Engine::DataAsset {
public:
    struct Param {
        void Describe(Engine::Fields& fields);

        int ID = 0;
        /// The number of layers, and of part clips in each.
        int Layer = 0;
        int Parts = 0;
        int Bpm = 0;
        /// The length of a part clip, its ringing out included.
        int Bars = 0;
        int Beats = 0;
        int UnitPerBar = 0;
        bool Intro = false;
        bool Outro = false;
        bool SingleClip = false;
        int FadeBars = 0;
    };

    void Describe(Engine::Fields& fields) override { fields("param", param); }

    /// The first row with that id. Logs and answers null when there is none.
    const Param* FindByID(int id) const;

    std::vector<Param> param;
};

/// How each character's voice sounds at several distances in one scene.
class SceneSoundData : public Engine::DataAsset {
public:
    struct Data {
        void Describe(Engine::Fields& fields);

        float DistanceFromCenter = 0.0f;
        float GainLevel = 0.0f;
        float ReflectionLP = 0.0f;
        float ReflectionLevel = 0.0f;
        float ReverbLevel = 0.0f;
        float DirectLevel = 0.0f;
        float AzimuthCorrection = 0.0f;
        float DistanceCorrection = 0.0f;
    };

    struct DataSet {
        void Describe(Engine::Fields& fields) { fields("Chara", Chara)("Data", Data); }

        CharaID Chara{};
        std::vector<SceneSoundData::Data> Data;
    };

    void Describe(Engine::Fields& fields) override { fields("DataList", DataList); }

    /// The first set for that character; null when there is none.
    const DataSet* FindDataSet(CharaID chara) const;
    bool TryFindDataSet(CharaID chara, const DataSet*& dataSet) const;

    std::vector<DataSet> DataList;
};

/// The voice cues that have a lip-sync animation of their own, by character. The list must match the states of the
/// character's animator: its first cue is state 1, and 0 is the state that serves every other line.
class LipSyncDefine : public Engine::DataAsset {
public:
    static constexpr std::string_view ADDRESS = "Settings/LipSync";
    static constexpr int DEFAULT_LIP_SYNC = 0;

    void Describe(Engine::Fields& fields) override { fields("cues", m_cues); }

    /// The value for the animator's "lipsyncNo", from the preloaded lists.
    static int AnimationIndex(CharaID chara, std::string_view cueName);

private:
    std::map<CharaID, std::vector<std::string>> m_cues;
};

} // namespace Halvern

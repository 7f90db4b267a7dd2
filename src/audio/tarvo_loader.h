#pragma once

#include <map>
#include <memory>
#include <vector>

#include "audio/sound_command.h"
#include "data/tables/sound_tables.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// Loads the clips of layered tracks in the background and keeps them by track, layer and part. A clip that fails to
/// load is logged and left out.
class TarvoLoader {
public:
    static constexpr int LAYER_COUNT = 3;

    explicit TarvoLoader(std::shared_ptr<const BgmData> data) : m_data(std::move(data)) {}

    /// Loads these tracks and lets go of the others, abandoning their loads.
    void Load(const std::vector<int>& trackIDs);
    bool IsLoading() const;

    /// The track's row; null, with a log line, when there is none or it cannot be played.
    const BgmData::Param* FindTrack(int id) const;
    /// In the order of their numbers. The lists of a track's layers line up: they hold the parts that its core layer
    /// has, with null for a clip that is missing.
    std::vector<AudioClipPtr> FindPartsList(int id, int layer) const;
    /// Null when there is none.
    AudioClipPtr FindIntro(int id, int layer) const { return FindClip(id, layer, _ID_INTRO); }
    AudioClipPtr FindOutro(int id, int layer) const { return FindClip(id, layer, _ID_OUTRO); }
    /// The sample rate of the track's first part, or -1.
    int FindFrequency(int id) const;

private:
    static constexpr int _ID_INTRO = 0;
    static constexpr int _ID_OUTRO = 1;
    static constexpr int _ID_PARTS_START = 2;
    /// Part numbers have two digits.
    static constexpr int MAX_PARTS = 100 - _ID_PARTS_START;

    /// Owns its loads.
    struct Track : Engine::Owner {
        /// By layer and part number.
        std::map<std::pair<int, int>, AudioClipPtr> clips;
        int pendingLoads = 0;
    };

    void LoadTrack(const BgmData::Param& row);
    static void LoadClip(Track& track, int id, int layer, int partsID);
    AudioClipPtr FindClip(int id, int layer, int partsID) const;

    std::shared_ptr<const BgmData> m_data;
    std::map<int, Track> m_tracks;
};

} // namespace Halvern

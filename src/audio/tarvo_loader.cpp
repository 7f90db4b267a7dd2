/*
 * Keeps the clips of layered music tracks in one map by track number. Loading first drops the
 * tracks that are no longer asked for, then starts a background load per layer and part; each
 * callback stores its clip and lowers the track's count of pending loads. The lookups read the
 * same map, so until IsLoading turns false they may give null or a shorter list.
 */
#include "audio/tarvo_loader.h"

#include "audio/sound_options.h"
#include "engine/assets/assets.h"

namespace Halvern {
namespace {

constexpr std::string_view _FILE_PATH = "Audio/BGM/{0:D2}/{1:D2}_{2}_{3:D2}";
constexpr int CORE_LAYER = 0;

} // namespace

void TarvoLoader::Load(const std::vector<int>& trackIDs) {
    // Erasing a track drops its clips and its running loads, so it must come before the unload,
    // which could otherwise find them still in use.
    std::erase_if(m_tracks, [&trackIDs](const auto& entry) { return std::ranges::count(trackIDs, entry.first) == 0; });
    Engine::Assets::UnloadUnused();

    for (const int id : trackIDs) {
        // A track already in the map is passed over, so a number listed twice loads once.
        if (const BgmData::Param* row = m_tracks.contains(id) ? nullptr : FindTrack(id)) {
            LoadTrack(*row);
        }
    }
}

bool TarvoLoader::IsLoading() const {
    return std::ranges::any_of(m_tracks, [](const auto& entry) { return entry.second.pendingLoads > 0; });
}

const BgmData::Param* TarvoLoader::FindTrack(int id) const {
    const BgmData::Param* row = m_data->FindByID(id);
    // Parts are numbered from 2, so 98 of them end at 99, the last number with two digits.
    if (row && (row->Layer < 1 || row->Layer > LAYER_COUNT || row->Parts < 0 || row->Parts > MAX_PARTS)) {
        Log::Error("Bgm OOPS: Track {0} cannot have {1} layers of {2} parts.", id, row->Layer, row->Parts);
        return nullptr;
    }
    return row;
}

std::vector<AudioClipPtr> TarvoLoader::FindPartsList(int id, int layer) const {
    std::vector<AudioClipPtr> parts;
    for (int partsID = _ID_PARTS_START; partsID < _ID_PARTS_START + MAX_PARTS; ++partsID) {
        // If the core layer has parts 2, 3 and 5 and layer 1 lacks 3, the list for layer 1 is part
        // 2, null, part 5.
        if (FindClip(id, CORE_LAYER, partsID)) {
            parts.push_back(FindClip(id, layer, partsID));
        }
    }
    return parts;
}

int TarvoLoader::FindFrequency(int id) const {
    const std::vector<AudioClipPtr> parts = FindPartsList(id, CORE_LAYER);
    const AudioClipPtr first = parts.empty() ? FindIntro(id, CORE_LAYER) : parts.front();
    return first ? first->Frequency() : -1;
}

void TarvoLoader::LoadTrack(const BgmData::Param& row) {
    Track& track = m_tracks[row.ID];
    for (int layer = 0; layer < row.Layer; ++layer) {
        for (int part = 0; part < row.Parts; ++part) {
            LoadClip(track, row.ID, layer, _ID_PARTS_START + part);
        }
        if (row.Intro) {
            LoadClip(track, row.ID, layer, _ID_INTRO);
        }
        if (row.Outro) {
            LoadClip(track, row.ID, layer, _ID_OUTRO);
        }
    }
}

void TarvoLoader::LoadClip(Track& track, int id, int layer, int partsID) {
    const std::string address = Format(_FILE_PATH, id, id, layer, partsID);
    // Counted before the request, so that the count balances even if the callback runs at once.
    ++track.pendingLoads;
    // The reference to `track` holds because map entries do not move when others are added or
    // erased.
    Engine::Assets::LoadAsync<Engine::AudioClip>(track, address, [=, &track](AudioClipPtr clip) {
        if (!clip) {
            Log::Error("sound failed to Load!! ID = {0}, path = {1}, 演出ファイル = {2}", id, address,
                       SoundOptions::RunningScenarioID());
        }
        --track.pendingLoads;
        track.clips[{layer, partsID}] = std::move(clip);
    });
}

AudioClipPtr TarvoLoader::FindClip(int id, int layer, int partsID) const {
    const auto track = m_tracks.find(id);
    if (track == m_tracks.end()) {
        return nullptr;
    }
    const auto clip = track->second.clips.find({layer, partsID});
    return clip != track->second.clips.end() ? clip->second : nullptr;
}

} // namespace Halvern

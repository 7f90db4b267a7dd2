/*
 * Turns requests for music into one layered track on the shared player, with at most one more
 * waiting. `Play` prepares a track's clips and starts it; if parts still sound, the request is
 * stored, the player is faded out, and its `OnEndPlay` callback plays the stored one. The ids of
 * the playing and the prepared track carry the state between these calls. Simple music goes past
 * this queue, straight to the player or to a caller's fader.
 */
#include "audio/bgm_player.h"

#include "audio/sound_options.h"

namespace Halvern {
namespace {

bool CheckLayer(TarvoPlayer::Layers layer) {
    if (!Engine::IsNamed(layer)) {
        Log::Error("Bgm OOPS: There is no layer '{0}'.", layer);
    }
    return Engine::IsNamed(layer);
}

} // namespace

BgmPlayer::BgmPlayer(Ref<TarvoPlayer> player, std::shared_ptr<const BgmData> data)
    : m_player(std::move(player)), m_loader(data ? std::move(data) : std::make_shared<BgmData>()) {
    // The callback holds a bare `this`, so the destructor has to take it off the player again.
    m_player->OnEndPlay = [this] { OnEndPlay(); };
    m_loader.Load(TracksToKeep());
}

BgmPlayer::~BgmPlayer() {
    if (m_player) {
        m_player->OnEndPlay = {};
    }
}

void BgmPlayer::Load(const SoundCommands& bgmList, const SoundCommands& simpleBgmList,
                     const std::shared_ptr<ISoundCommand>& firstBgm) {
    // An empty list leaves the loaded tracks as they are. Otherwise the kept tracks are joined to
    // the list, so that loading does not drop one that sounds or is reserved.
    if (!bgmList.empty()) {
        std::vector<int> tracks = TracksToKeep();
        std::ranges::transform(bgmList, std::back_inserter(tracks), &ISoundCommand::ID);
        m_loader.Load(tracks);
    }
    m_firstBgmID = firstBgm ? std::optional(firstBgm->ID) : std::nullopt;
    m_simpleLoader.LoadAll(simpleBgmList);
}

void BgmPlayer::Clear() {
    // The ids and the reservation go first: `TracksToKeep` then names only the two standing
    // tracks, and an end of play reported during the clearing finds nothing to start.
    m_currentID = m_preparedID = m_firstBgmID = std::nullopt;
    m_reserved.reset();
    m_player->Clear();
    m_simpleLoader.Clear();
    m_loader.Load(TracksToKeep());
}

void BgmPlayer::Play(int id, Layers layer) {
    if (PreparePlay(id, layer)) {
        StartPlay(layer);
    }
}

// False is not always a failure: while parts sound, the request is served here and nothing is left
// to start. With track 5 playing, asking for 5 changes its layers and asking for 7 reserves 7; if
// 5 is already stopping, asking for 5 reserves it to begin anew.
bool BgmPlayer::PreparePlay(int id, Layers layer) {
    if (!CheckLayer(layer) || !m_loader.FindTrack(id)) {
        return false;
    }
    if (m_player->IsPlayingParts()) {
        if (id == m_currentID && !m_player->IsStopping()) {
            m_player->ChangeLayer(layer);
        } else {
            Reserve({id, layer});
        }
        return false;
    }
    m_reserved.reset();
    m_player->FinishEndingTrack();
    if (!PrepareTrack(id)) {
        return false;
    }
    // The clips are about to be used up, so the id moves from prepared to current, and a later
    // request for it sets them up again.
    m_currentID = std::exchange(m_preparedID, std::nullopt);
    return true;
}

void BgmPlayer::StartPlay(Layers layer) {
    m_player->SetVolume(Volume());
    m_player->PlayBgm(layer);
}

void BgmPlayer::PrepareFirstTrack() {
    if (!m_firstBgmID) {
        Log::Info("There is NO first Bgm ID to setup");
    } else if (IsPlaying() || IsBgmReserved()) {
        Log::Info("Bgm is already playing: skip prepare track");
    } else {
        // Forgetting the id makes `PrepareTrack` set up the clips afresh, even for the same track.
        m_preparedID.reset();
        PrepareTrack(*m_firstBgmID);
    }
}

void BgmPlayer::SetLayer(Layers layer) {
    if (!CheckLayer(layer)) {
        return;
    }
    m_player->ChangeLayer(layer);
}

void BgmPlayer::Stop(StopMode mode) {
    // Dropped before the player stops, or `OnEndPlay` would start the reserved track once the old
    // one ended.
    m_reserved.reset();
    switch (mode) {
        case StopMode::Immidiate: m_player->StopAllLayers(); break;
        case StopMode::Fade: m_player->StopAllLayersWithFade(); break;
        case StopMode::Outro: m_player->ReserveOutro(); break;
    }
}

void BgmPlayer::PlaySimple(int id, float volume, float fadeDuration) {
    PlaySimple(FindSimpleClip(id), volume, fadeDuration);
}

void BgmPlayer::PlaySimple(const AudioClipPtr& clip, float volume, float fadeDuration) {
    m_player->SetVolume(Volume());
    m_player->PlaySimpleBgm(clip, volume, fadeDuration);
}

void BgmPlayer::SetSimpleVolume(float volume, float fadeDuration) {
    m_player->SetVolume(Volume());
    m_player->SetSimpleVolume(volume, fadeDuration);
}

void BgmPlayer::PlaySimple(AudioSourceFader& source, int id, float volume, float fadeDuration) const {
    if (const AudioClipPtr clip = FindSimpleClip(id)) {
        // A caller's fader gets the finished product: 0.8 configured and 0.5 asked for give 0.4.
        // The player is told the two factors separately.
        source.PlayWithFade(Volume() * volume, 0.0f, fadeDuration, clip);
    }
}

void BgmPlayer::SetSimpleVolume(AudioSourceFader& source, float volume, float fadeDuration) const {
    if (!source.IsStopping()) {
        source.FadeVolume(fadeDuration, Volume() * volume);
    }
}

void BgmPlayer::StopSimpleBgm(AudioSourceFader& source, float fadeDuration) const {
    if (fadeDuration > 0.0f) {
        // The lambda refers to the caller's fader, which must still exist when the fade ends. The
        // clip is taken away only then, as it sounds until that moment.
        source.StopWithFade(fadeDuration, [&source] { source.SetClip(nullptr); });
    } else {
        source.Stop();
    }
}

float BgmPlayer::Volume() const {
    return SoundOptions::Volume(&ConfigSave::BgmVolume);
}

void BgmPlayer::Reserve(const Request& request) {
    // Stored before the player is told to stop, so that the end of play finds it. The last request
    // wins: if 5 and then 7 are asked for during 3, only 7 follows.
    m_reserved = request;
    if (!m_player->IsStopping()) {
        Log::Info("Attemped to play Bgm while playing, stop current Bgm : Next Bgm ID = {0}", request.id);
        m_player->StopAllLayersWithFade();
    }
    Log::Info("Bgm Reserved: ID = {0}", request.id);
}

bool BgmPlayer::PrepareTrack(int id) {
    if (id == m_preparedID) {
        return true;
    }
    const BgmData::Param* row = m_loader.FindTrack(id);
    if (!row) {
        return false;
    }
    // The layers are about to lose their clips, so the id is forgotten first; a failure below then
    // leaves no track marked as ready.
    m_preparedID.reset();
    m_player->Clear();
    const TarvoPlayer::TrackInfo track{.bpm = row->Bpm,
                                       .bars = row->Bars,
                                       .beats = row->Beats,
                                       .unitPerBar = row->UnitPerBar,
                                       .layers = row->Layer,
                                       .isSingleClip = row->SingleClip,
                                       .frequency = m_loader.FindFrequency(id)};
    if (track.frequency < 0) {
        Log::Error("Bgm OOPS: Track {0} is not loaded.", id);
        return false;
    }
    if (!m_player->SetupTrackInfo(track)) {
        Log::Error("Bgm OOPS: Track {0} has a tempo, metre or length that cannot be played.", id);
        return false;
    }
    for (int layer = 0; layer < row->Layer; ++layer) {
        m_player->SetupClips(layer, m_loader.FindPartsList(id, layer), m_loader.FindIntro(id, layer),
                             m_loader.FindOutro(id, layer));
    }
    m_preparedID = id;
    return true;
}

void BgmPlayer::OnEndPlay() {
    // The current id and the reservation are emptied before `Play`, which sets them itself;
    // clearing them afterwards would lose what it stored.
    m_currentID.reset();
    if (const std::optional<Request> reserved = std::exchange(m_reserved, std::nullopt)) {
        Play(reserved->id, reserved->layer);
    }
}

std::vector<int> BgmPlayer::TracksToKeep() const {
    std::vector<int> tracks{GameDefine::BGM_ID_NORMAL, GameDefine::BGM_ID_GALLERY};
    if (m_currentID) {
        tracks.push_back(*m_currentID);
    }
    if (m_reserved) {
        tracks.push_back(m_reserved->id);
    }
    return tracks;
}

AudioClipPtr BgmPlayer::FindSimpleClip(int id) const {
    AudioClipPtr clip = m_simpleLoader.FindAudio(id);
    if (!clip) {
        Log::Warning("Simple Bgm NOT Found! id = {0}", id);
    }
    return clip;
}

} // namespace Halvern

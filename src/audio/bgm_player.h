#pragma once

#include <memory>
#include <optional>

#include "audio/music/tarvo_player.h"
#include "audio/simple_sound_loader.h"
#include "audio/tarvo_loader.h"

namespace Halvern {

/// The one entry point for music, owned by the sound manager: layered tracks by id, simple music of one clip, and
/// ambient clips on the sources of others. A track that is asked for while another sounds is reserved, and starts when
/// that one has ended. What is unknown or not loaded is logged and plays nothing.
///
/// Volumes are factors of the configured music volume, durations seconds.
class BgmPlayer {
public:
    ENGINE_NESTED_ENUM(StopMode, Immidiate, Fade, Outro);
    using Layers = TarvoPlayer::Layers;

    /// Starts loading the tracks that are always at hand.
    BgmPlayer(Ref<TarvoPlayer> player, std::shared_ptr<const BgmData> data);
    BgmPlayer(const BgmPlayer&) = delete;
    ~BgmPlayer();

    /// Loads a scenario's music and lets go of the rest. `firstBgm` may be null.
    void Load(const SoundCommands& bgmList, const SoundCommands& simpleBgmList,
              const std::shared_ptr<ISoundCommand>& firstBgm);
    bool IsLoading() const { return m_loader.IsLoading() || m_simpleLoader.IsLoading(); }
    /// Silences the music and lets go of the scenario's clips.
    void Clear();

    /// For the track that is playing, only changes the layers.
    void Play(int id, Layers layer);
    /// The first half of `Play`. True when the track is ready and the caller must follow with `StartPlay`.
    bool PreparePlay(int id, Layers layer);
    void StartPlay(Layers layer);
    /// Readies the scenario's first track, unless music sounds.
    void PrepareFirstTrack();
    /// Of the track that plays. A reserved track keeps the layers it was asked for.
    void SetLayer(Layers layer);
    /// Stops the layered track and drops a reservation.
    void Stop(StopMode mode);

    /// Until the first change of part.
    float GetIntroDuration() const { return m_player->GetIntroDuration(); }
    float GetSecondsFromBars(int numBars, bool isCountCurrentBar, bool isCheckPlaying) const {
        return m_player->GetTimeFromBars(numBars, isCountCurrentBar, isCheckPlaying);
    }

    void PlaySimple(int id, float volume, float fadeDuration);
    void PlaySimple(const AudioClipPtr& clip, float volume, float fadeDuration);
    void SetSimpleVolume(float volume, float fadeDuration);
    void StopSimple(float fadeDuration) { m_player->StopSimpleBgm(fadeDuration); }
    /// Of simple music only.
    void Pause() { m_player->Pause(); }
    void UnPause() { m_player->UnPause(); }

    /// The same on a source of the caller's, who steps its fader.
    void PlaySimple(AudioSourceFader& source, int id, float volume, float fadeDuration) const;
    void SetSimpleVolume(AudioSourceFader& source, float volume, float fadeDuration) const;
    void StopSimpleBgm(AudioSourceFader& source, float fadeDuration) const;

    /// The product of the music and master options.
    float Volume() const;
    /// Hands a new such product to the music that is playing.
    void SetVolume(float volume) { m_player->SetVolume(volume); }

    /// Layered or simple music.
    bool IsPlaying() const { return m_player->IsPlaying(); }
    bool IsTarvoStopping() const { return m_player->IsStopping(); }
    /// Whether what is playing will end by itself.
    bool IsEnding() const { return m_player->IsEnding(); }
    bool IsBgmReserved() const { return m_reserved.has_value(); }

private:
    struct Request {
        int id;
        Layers layer;
    };

    void Reserve(const Request& request);
    bool PrepareTrack(int id);
    void OnEndPlay();
    std::vector<int> TracksToKeep() const;
    AudioClipPtr FindSimpleClip(int id) const;

    Ref<TarvoPlayer> m_player;
    TarvoLoader m_loader;
    SimpleSoundLoader m_simpleLoader;
    /// The track that is playing or about to.
    std::optional<int> m_currentID;
    /// The track whose clips lie unplayed on the layers.
    std::optional<int> m_preparedID;
    std::optional<Request> m_reserved;
    std::optional<int> m_firstBgmID;
};

} // namespace Halvern

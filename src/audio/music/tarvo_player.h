#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "audio/music/audio_layer.h"

namespace Halvern::Tarvo {

/// Plays layered tracks, and simple music of one looping clip. It lives in the permanent scene, driven by `BgmPlayer`.
///
/// A track is an intro and then its parts in random order. Each part is scheduled a bar ahead for the exact bar line,
/// and starts while the one before rings out. The core layer always sounds; the others come and go with long fades.
/// Operations on the track do nothing while none plays.
///
/// Simple music plays on the first source of layer 1, so the two take turns: setting a track up silences simple music
/// and removes its clip, and simple music asked for while a track plays starts once the track has ended, unless the
/// track is stopped after that.
class TarvoPlayer : public Engine::Component {
public:
    /// How many layers sound over the core.
    ENGINE_NESTED_ENUM(Layers, Ambient, Base, Lead);
    ENGINE_NESTED_ENUM(States, Play, Stop, ReserveOutro, WaitPlayOutro, PlayingOutro);

    struct TrackInfo {
        int bpm = 0;
        /// Of one clip, with the tail that rings into the next part.
        int bars = 0;
        int beats = 0;
        int unitPerBar = 0;
        /// With the core.
        int layers = 0;
        /// Loops its first clip and never changes part.
        bool isSingleClip = false;
        /// The sample rate of the clips.
        int frequency = 0;
    };

    void Describe(Engine::Fields& fields) override;

    /// Silences everything and drops the clips. The set-up of a track follows: its info, then each layer's clips.
    void Clear();
    /// False for a tempo, metre, length or number of layers that cannot be played.
    bool SetupTrackInfo(const TrackInfo& track);
    /// Layer 0 is the core. Intro and outro may be null.
    void SetupClips(int layer, std::vector<AudioClipPtr> parts, const AudioClipPtr& intro, const AudioClipPtr& outro);

    void PlayBgm(Layers layer);
    /// At the next change of part; at once for a single clip.
    void ChangeLayer(Layers nextLayer);
    /// Ends the track with its outro in place of a coming part. A single clip fades out.
    void ReserveOutro();
    /// These two take simple music with them. The fade lasts to the end of the next bar.
    void StopAllLayers();
    void StopAllLayersWithFade();

    /// Called once for each track that has been stopped or has played its outro, never inside the stopping call.
    std::function<void()> OnEndPlay;
    /// Gives that notice now if it is still to come.
    void FinishEndingTrack();

    /// `volume` is the clip's own factor. A missing clip plays nothing.
    void PlaySimpleBgm(const AudioClipPtr& clip, float volume, float fadeDuration);
    void SetSimpleVolume(float volume, float fadeDuration);
    void StopSimpleBgm(float fadeDuration);
    /// Of simple music only; nothing without it.
    void Pause();
    void UnPause();

    /// The volume of all music, on top of its levels and fades. A track that is playing glides to it.
    void SetVolume(float volume);

    /// In seconds. With `isCheckPlaying`, 0 while no track plays.
    float GetTimeFromBars(int numBars, bool isCountCurrentBar, bool isCheckPlaying) const;
    /// Seconds until the part that plays gives way to the next; before a track starts, the length of its intro.
    float GetIntroDuration() const;
    double TimePerBar() const { return m_coreLayer.Current().DeltaTimePerBar(); }

    bool IsPlaying() const { return IsPlayingParts() || m_simpleSource->IsPlaying(); }
    bool IsPlayingParts() const { return m_isChangingParts || m_coreLayer.IsPlaying(); }
    bool IsReserveOutro() const { return m_state == States::ReserveOutro; }
    bool IsWaitOutro() const { return m_state == States::WaitPlayOutro; }
    bool IsPlayingOutro() const { return m_state == States::PlayingOutro; }
    bool IsStopped() const { return m_state == States::Stop; }
    bool IsStopping() const { return m_state != States::Play; }
    /// Whether what is playing will end by itself.
    bool IsEnding() const { return IsPlayingParts() ? IsStopping() : m_simpleSource->IsStopping(); }
    bool IsNearConnection() const { return m_coreLayer.Current().Bar() >= ScheduleBar(); }
    bool IsSinglePartTrack() const { return m_coreLayer.ClipCount() == 1; }
    Layers CurrentLayer() const { return m_currentLayer; }
    int NumberOfLayers() const { return m_numLayers; }
    int NumberOfAdditionalLayers() const { return m_numLayers - 1; }

protected:
    void Awake() override;

private:
    void Update() override;

    IAudioLayer& Layer(int number);
    template <typename Visit>
    void ForEachLayer(int count, Visit visit);
    template <typename Visit>
    void ForEachLayer(Visit visit);
    int SoundingLayerCount() const;
    int ScheduleBar() const { return m_changeClipBar - 1; }

    void FollowBars();
    void OnBar(int bar);
    void PlayNext();
    void SwapParts();
    void ChangeNextClip();
    void SetOutro();
    int DrawNextClipIndex() const;
    void SetLevels(Layers layer, float fadeDuration);
    void PlayLayers(Layers layer, float fadeDuration);
    void BeginEnding(States state, float seconds);
    Routine NotifyEnd(float seconds);
    void SilenceLayers();
    void StartSimpleBgm();
    void ReleaseSimpleClip();

    CoreAudioLayer m_coreLayer;
    /// The first is layer 1.
    std::vector<AudioLayer> m_layers;
    std::shared_ptr<AudioLayerVolumeData> m_voluemeData;
    /// Bars of a clip's tail.
    int m_revurbLenght = 1;
    /// A part may follow itself.
    bool m_isConnectSameClip = false;
    /// The bar of a part at which a reserved outro is put in place.
    int m_reserveProcessBar = 1;

    int m_numLayers = 1;
    int m_barLength = 9;
    /// The bar at which the next part takes over.
    int m_changeClipBar = 8;
    bool m_isSingleClipMode = false;

    States m_state = States::Play;
    Layers m_currentLayer = Layers::Ambient;
    std::optional<Layers> m_nextLayer;
    /// Bars are being counted, so the track goes on even if a long frame has let its clip run out.
    bool m_isChangingParts = false;
    /// The first bar of the current part that has not been acted on.
    int m_nextBar = 0;
    int m_nextClipIndex = IAudioLayer::INTRO_CLIP_INDEX;
    /// The part before still occupies the next sources.
    bool m_isWaitChangeClip = false;
    RoutineHandle m_endNotice;
    bool m_isEndNoticeDue = false;
    Tweener<float> m_volume;
    struct SimpleRequest {
        AudioClipPtr clip;
        float volume = 0;
        float fadeDuration = 0;
    };

    /// The fader of layer 1's first source.
    AudioSourceFader* m_simpleSource = nullptr;
    bool m_isSimpleMode = false;
    /// Simple music that waits for the track to end.
    std::optional<SimpleRequest> m_pendingSimple;
};

} // namespace Halvern::Tarvo

namespace Halvern {
using Tarvo::TarvoPlayer;
} // namespace Halvern

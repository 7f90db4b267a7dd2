#pragma once

#include <array>
#include <memory>
#include <vector>

#include "audio/music/music.h"
#include "engine/assets/data_asset.h"

namespace Halvern::Tarvo {

/// One layer of a track, on a pair of sources: while the part that is ending rings out on one, the following part
/// starts on the other, and then they swap roles. A part that has no clip is silent. Times are on the audio clock.
class IAudioLayer {
public:
    /// The part index that stands for the intro.
    static constexpr int INTRO_CLIP_INDEX = -1;

    virtual ~IAudioLayer() = default;

    /// Silences the layer and drops its clips.
    void Clear();
    void SetupPartsClips(std::vector<AudioClipPtr> clips) { m_clips = std::move(clips); }
    /// Without a clip the first part serves, so the parts come first.
    void SetupIntroClip(const AudioClipPtr& clip);
    void SetupOutroClip(AudioClipPtr clip) { m_outroClip = std::move(clip); }
    void SetLoop(bool isLoop);

    int ClipCount() const { return static_cast<int>(m_clips.size()); }
    bool HasIntro() const { return m_introClip != nullptr; }
    /// The first part stands in for the intro.
    bool IsFadeIntro() const { return m_isFadeIntro; }
    bool HasOutro() const { return m_outroClip != nullptr; }
    AudioSourceFader& CurrentPlayer() const { return Player(m_indexCurrent); }
    AudioSourceFader& NextPlayer() const { return Player(NextIndex()); }
    bool IsPlaying() const { return CurrentPlayer().IsPlaying() || NextPlayer().IsPlaying(); }

    void PlayIntro(double time, float fadeDuration);
    /// A time that has passed joins the clip where it would be by now.
    void PlayScheduledWithFade(double time, float fadeDuration) { Start(m_indexCurrent, time, fadeDuration); }
    void PlayNextScheduled(double time) { Start(NextIndex(), time, 0.0f); }
    void SetupNextClip(int clipIndex);
    void SetNextClipToOutro() { SetClip(NextIndex(), m_outroClip); }
    void Swap() { m_indexCurrent = NextIndex(); }
    /// Leaves `spared` alone when it is one of this layer's.
    void Stop(const AudioSourceFader* spared = nullptr);
    void StopWithFade(float duration);

    /// The layer's level, for what it plays from now on. It calls off a fade-out of the current part.
    void SetVolume(float volume, float fadeDuration);
    /// A factor on top of the level and of all fades.
    void SetGain(float gain);
    void Update(float delta);

protected:
    static constexpr int SOURCE_COUNT = 2;

    int CurrentIndex() const { return m_indexCurrent; }
    int NextIndex() const { return 1 - m_indexCurrent; }

    virtual AudioSourceFader& Player(int index) const = 0;
    virtual void SetClip(int index, const AudioClipPtr& clip) { Player(index).SetClip(clip); }
    virtual void Schedule(int index, double time, float fadeDuration);
    virtual bool FadesIntroIn() const = 0;

private:
    void Start(int index, double time, float fadeDuration);

    std::vector<AudioClipPtr> m_clips;
    AudioClipPtr m_introClip;
    AudioClipPtr m_outroClip;
    float m_volume = 1.0f;
    int m_indexCurrent = 0;
    bool m_isFadeIntro = false;
};

/// The layer that always sounds. Its sources lie under musical clocks, which the other layers follow.
class CoreAudioLayer : public IAudioLayer {
public:
    void Describe(Engine::Fields& fields) { fields("m_musicEngines", m_musicEngines); }

    Music& Current() const { return *m_musicEngines.at(CurrentIndex()); }
    Music& Next() const { return *m_musicEngines.at(NextIndex()); }

    void SetupSectionSettings(int bpm, int beats, int unitPerBar) const;
    /// A frequency of 0 or less means the default.
    void SetupFrequency(int frequency) const;
    void SetEngineEnable(bool isEnable) const;

private:
    AudioSourceFader& Player(int index) const override { return m_musicEngines.at(index)->Player(); }
    void SetClip(int index, const AudioClipPtr& clip) override { m_musicEngines.at(index)->SetupClips(clip); }
    void Schedule(int index, double time, float fadeDuration) override;
    bool FadesIntroIn() const override { return true; }

    std::array<Ref<Music>, SOURCE_COUNT> m_musicEngines;
};

/// A layer that comes and goes over the core.
class AudioLayer : public IAudioLayer {
public:
    void Describe(Engine::Fields& fields) { fields("m_audioSources", m_audioSources); }
    /// Once, before any other use.
    void Initialize();

private:
    AudioSourceFader& Player(int index) const override { return *m_players.at(index); }
    bool FadesIntroIn() const override { return IsFadeIntro(); }

    std::array<Ref<Engine::AudioSource>, SOURCE_COUNT> m_audioSources;
    /// Shared only because scene fields must be copyable.
    std::vector<std::shared_ptr<AudioSourceFader>> m_players;
};

/// For each layer mode, the level of each layer, the core first.
class AudioLayerVolumeData : public Engine::DataAsset {
public:
    struct Data {
        void Describe(Engine::Fields& fields) { fields("Volume", Volume); }

        std::vector<float> Volume;
    };

    void Describe(Engine::Fields& fields) override { fields("DataList", DataList); }
    /// 1 where the table says nothing.
    float VolumeOf(size_t mode, size_t layer) const;

    std::vector<Data> DataList;
};

} // namespace Halvern::Tarvo

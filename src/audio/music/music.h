#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "audio/music/audio_source_fader.h"
#include "audio/music/music_timing.h"
#include "foundation/updateable_component.h"

namespace Halvern::Tarvo {

/// The musical clock of the audio source on its object. Each frame it turns the source's play position into a bar, beat
/// and unit: "just" is the unit that the position is in, "near" the one whose start is nearest. Play the source through
/// it, so that it knows of every start.
class Music : public UpdateableComponent {
public:
    using Section = MusicSection;
    using Predicate = std::function<bool(const MusicTiming&)>;

    static constexpr int DEFAULT_FREQUENCY = 44100;

    void Describe(Engine::Fields& fields) override;
    void OnUpdate(float delta) override;

    /// Takes up a new clip, tempo or sample rate. Without a clip it only logs.
    void SetupClips(AudioClipPtr clip);
    void SetupClips();
    int SampleRate() const { return samplingRate_; }
    void SetSampleRate(int rate) { samplingRate_ = rate; }

    void Play();
    /// `time` is on the audio clock.
    void PlayScheduled(double time) { PlayScheduledWithFade(time, 0.0f); }
    void PlayScheduledWithFade(double time, float fadeDuration);
    void Pause() { Player().Pause(); }
    void Resume();
    void Stop() { Player().Stop(); }
    void SetVolume(float volume) { Player().SetVolume(volume); }
    void UpdateFade(float delta) { Player().Update(delta); }

    AudioSourceFader& Player() { return m_fader.value(); }
    Engine::AudioSource& CurrentSource() const { return *musicSource_; }
    const std::string& CurrentMusicName() const { return Name(); }
    bool IsPlaying() const { return musicSource_->IsPlaying(); }
    int TimeSamples() const { return musicSource_->TimeSamples(); }

    Section& CurrentSection() { return Sections.at(sectionIndex_); }
    const Section& CurrentSection() const { return Sections.at(sectionIndex_); }
    int CurrentSectionIndex() const { return sectionIndex_; }
    int SectionCount() const { return static_cast<int>(Sections.size()); }
    /// Null, with a warning, when out of range.
    const Section* GetSection(int index) const;
    int UnitPerBeat() const { return CurrentSection().UnitPerBeat; }
    int UnitPerBar() const { return CurrentSection().UnitPerBar; }
    int SamplePerUnit() const { return samplesPerUnit_; }
    int SamplePerBeat() const { return samplesPerBeat_; }
    int SamplePerBar() const { return samplesPerBar_; }
    /// Seconds to a unit.
    double MusicTimeUnit() const { return musicTimeUnit_; }

    /// When on the audio clock a bar of the last start begins, exactly.
    double BarLineTime(int bar) const { return m_startTime + bar * CurrentSection().SecondsPerBar(); }
    /// The bar that is playing. The count runs on when the clip has ended.
    int Bar() const;
    /// In seconds. A stopped clock is 0 past the bar.
    double DeltaTimePerBar() const;
    double DeltaTimePastFromBar() const;
    double DeltaTimeUntilNextBar() const { return DeltaTimePerBar() - DeltaTimePastFromBar(); }

    const MusicTiming& Just() const { return just_.timing; }
    const MusicTiming& Near() const { return near_.timing; }
    bool IsFormerHalf() const { return isFormerHalf_; }
    double TimeSecFromJust() const { return timeSecFromJust_; }
    /// Seconds from the nearest unit; negative before it.
    double Lag() const { return isFormerHalf_ ? timeSecFromJust_ : timeSecFromJust_ - musicTimeUnit_; }
    double LagAbs() const { return std::abs(Lag()); }
    double LagUnit() const { return InUnits(Lag()); }
    /// The position in units, and in bars, with their fractions.
    double MusicalTime() const { return Just().GetMusicalTime(CurrentSection()) + InUnits(timeSecFromJust_); }
    double MusicalTimeBar() const { return MusicalTime() / UnitPerBar(); }
    /// Swings between `max` and `min` once every `cycle` units.
    float MusicalCos(float cycle, float offset, float min, float max) const;

    /// Whether this frame's update moved to another unit, or to a particular one. A long frame may step over a unit.
    bool IsJustChanged() const { return just_.isChanged; }
    bool IsJustChangedBar() const { return just_.HasEnteredBar(); }
    bool IsJustChangedBeat() const { return just_.HasEnteredBeat(); }
    bool IsJustChangedAt(const MusicTiming& timing) const { return IsJustChanged() && Just() == timing; }
    bool IsJustChangedWhen(const Predicate& holds) const { return IsJustChanged() && holds(Just()); }
    bool IsJustChangedSection() const { return IsJustChangedAt({CurrentSection().StartBar, 0, 0}); }
    bool IsNearChanged() const { return near_.isChanged; }
    bool IsNearChangedBar() const { return near_.HasEnteredBar(); }
    bool IsNearChangedBeat() const { return near_.HasEnteredBeat(); }
    bool IsNearChangedAt(const MusicTiming& timing) const { return IsNearChanged() && Near() == timing; }
    bool IsNearChangedWhen(const Predicate& holds) const { return IsNearChanged() && holds(Near()); }

protected:
    void Awake() override;

private:
    /// A timing, and whether the last update moved it. It starts before the first unit, so that entering that counts.
    struct Cursor {
        void MoveTo(const MusicTiming& next) { isChanged = std::exchange(timing, next) != next; }
        bool HasEnteredBeat() const { return isChanged && timing.Unit == 0; }
        bool HasEnteredBar() const { return HasEnteredBeat() && timing.Beat == 0; }

        MusicTiming timing{0, 0, -1};
        bool isChanged = false;
    };

    void LayOutSections();
    void SetupTempo();
    void Reset();
    void UpdateTiming(int sampleInSection, bool isLoopRestarting);
    int ToSamples(double seconds) const;
    double InUnits(double seconds) const { return musicTimeUnit_ > 0.0 ? seconds / musicTimeUnit_ : 0.0; }

    std::vector<Section> Sections;
    bool IsLoop = false;
    /// The first sample of the first section.
    int EntryPointSample = 0;
    /// Every section counts from sample 0.
    bool CreateSectionClips = false;

    Ref<Engine::AudioSource> musicSource_;
    std::optional<AudioSourceFader> m_fader;
    double m_startTime = 0.0;
    Cursor just_;
    Cursor near_;
    bool isFormerHalf_ = true;
    double timeSecFromJust_ = 0.0;
    double musicTimeUnit_ = 0.0;
    int samplingRate_ = 0;
    int samplesPerUnit_ = 0;
    int samplesPerBeat_ = 0;
    int samplesPerBar_ = 0;
    /// 0 unless the clip loops.
    int samplesInLoop_ = 0;
    int sectionIndex_ = 0;
};

} // namespace Halvern::Tarvo

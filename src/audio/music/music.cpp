/*
 * Turns a source's sample position into bars, beats and units. Awake takes the sample rate from
 * the clip and lays out the sections, and SetupClips rewinds the cursors and works out the unit,
 * beat and bar lengths in samples. A start notes the audio time of sample 0, from which bar lines
 * are reckoned. OnUpdate then divides the position by those lengths each frame and moves the two
 * cursors.
 */
#include "audio/music/music.h"

#include <limits>
#include <numbers>

#include "engine/audio/audio.h"

namespace Halvern::Tarvo {
namespace {

// Clamps before the cast, because converting a double outside the range of int is undefined.
int Truncate(double value) {
    return static_cast<int>(std::clamp<double>(value, 0.0, std::numeric_limits<int>::max()));
}

} // namespace

ENGINE_COMPONENT(Music);

void Music::Describe(Engine::Fields& fields) {
    fields("Sections", Sections)("IsLoop", IsLoop);
    fields("EntryPointSample", EntryPointSample)("CreateSectionClips", CreateSectionClips);
}

void Music::Awake() {
    musicSource_ = GetComponent<Engine::AudioSource>();
    m_fader.emplace(musicSource_);
    const AudioClipPtr& clip = musicSource_->Clip();
    samplingRate_ = clip ? clip->Frequency() : DEFAULT_FREQUENCY;
    LayOutSections();
    if (clip) {
        SetupClips();
    }
}

void Music::LayOutSections() {
    if (Sections.empty()) {
        Sections.emplace_back();
    }
    Sections.front().StartTimeSamples = EntryPointSample;
    for (size_t index = 1; index < Sections.size(); ++index) {
        const Section& previous = Sections[index - 1];
        Section& section = Sections[index];
        // A section that would start before its predecessor is moved to the bar after it. With the
        // default metre at 120 a bar is 2 s, so at 44100 Hz a section 8 bars on starts 705600
        // samples later.
        if (section.StartBar < previous.StartBar) {
            section.StartBar = previous.StartBar + 1;
        }
        section.StartTimeSamples =
            previous.StartTimeSamples + ToSamples((section.StartBar - previous.StartBar) * previous.SecondsPerBar());
    }
}

void Music::SetupClips(AudioClipPtr clip) {
    Player().SetClip(std::move(clip));
    SetupClips();
}

void Music::SetupClips() {
    const AudioClipPtr& clip = musicSource_->Clip();
    if (!clip) {
        Log::Info("There is no AudioClip to setup Music");
        return;
    }
    samplesInLoop_ = IsLoop && musicSource_->Loop() ? clip->Samples() : 0;
    // Reset goes first: it returns to section 0, whose tempo SetupTempo then reads.
    Reset();
    SetupTempo();
}

void Music::SetupTempo() {
    const Section& section = CurrentSection();
    samplesPerUnit_ = ToSamples(section.SecondsPerUnit());
    samplesPerBeat_ = ToSamples(section.SecondsPerUnit() * section.UnitPerBeat);
    samplesPerBar_ = ToSamples(section.SecondsPerBar());
    musicTimeUnit_ = static_cast<double>(samplesPerUnit_) / samplingRate_;
}

void Music::Reset() {
    just_ = near_ = {};
    timeSecFromJust_ = 0.0;
    isFormerHalf_ = true;
    sectionIndex_ = 0;
}

void Music::Play() {
    PlayScheduled(Engine::Audio::Time());
}

void Music::PlayScheduledWithFade(double time, float fadeDuration) {
    if (IsPlaying()) {
        Stop();
    }
    Reset();
    // Puts the start where sample 0 would have sounded. A source standing at sample 44100 of a
    // 44100 Hz clip and started at time 10 gives 9.
    m_startTime = time - static_cast<double>(TimeSamples()) / samplingRate_;
    Player().PlayScheduledWithFade(time, fadeDuration);
}

void Music::Resume() {
    Player().UnPause();
    // The audio clock ran on during the pause, so the start has to be moved for bar lines to match
    // the sound again.
    m_startTime = Engine::Audio::Time() - static_cast<double>(TimeSamples()) / samplingRate_;
}

void Music::OnUpdate(float /*delta*/) {
    if (!IsPlaying()) {
        return;
    }
    just_.isChanged = near_.isChanged = false;
    const int sample = TimeSamples();
    const int sampleInSection = CreateSectionClips ? sample : sample - CurrentSection().StartTimeSamples;
    if (sampleInSection >= 0) {
        UpdateTiming(sampleInSection, samplesInLoop_ != 0 && samplesInLoop_ - sample <= samplesPerUnit_ / 2);
    }
}

void Music::UpdateTiming(int sampleInSection, bool isLoopRestarting) {
    const Section& section = CurrentSection();
    const std::div_t bars = DivideOrKeep(sampleInSection, samplesPerBar_);
    const std::div_t beats = DivideOrKeep(bars.rem, samplesPerBeat_);
    const std::div_t units = DivideOrKeep(beats.rem, samplesPerUnit_);
    timeSecFromJust_ = static_cast<double>(units.rem) / samplingRate_;
    isFormerHalf_ = units.rem < samplesPerUnit_ / 2;

    MusicTiming timing{section.StartBar + bars.quot, beats.quot, units.quot};
    // Lengths are cut to whole samples, so units may not fill a beat. At 44100 Hz and 120 a unit
    // is 5512 samples and a beat 22050; sample 22049 then comes out as unit 4 of beat 0, which
    // this carries to unit 0 of beat 1.
    timing.Fix(section);
    just_.MoveTo(timing);
    if (!isFormerHalf_) {
        timing.Increment(section);
    }
    // In the last half unit of a loop the nearest start is the loop's first unit, not the bar
    // after the end.
    near_.MoveTo(isLoopRestarting ? MusicTiming{} : timing);
}

const Music::Section* Music::GetSection(int index) const {
    if (index < 0 || index >= SectionCount()) {
        Log::Warning("Section index out of range! index = {0}, SectionCount = {1}", index, SectionCount());
        return nullptr;
    }
    return &Sections[index];
}

int Music::Bar() const {
    const double secondsPerBar = CurrentSection().SecondsPerBar();
    // Once the source has stopped, the bar comes from the audio clock: 5 s after the start, with
    // bars of 2 s, it is 2. Before the start it is 0.
    if (IsPlaying() || secondsPerBar <= 0.0) {
        return Just().Bar;
    }
    return Truncate((Engine::Audio::Time() - m_startTime) / secondsPerBar);
}

double Music::DeltaTimePerBar() const {
    const Section& section = CurrentSection();
    return section.Tempo > 0.0 ? section.UnitPerBeat * 60.0 / section.Tempo : 0.0;
}

double Music::DeltaTimePastFromBar() const {
    return IsPlaying() ? static_cast<double>(DivideOrKeep(TimeSamples(), samplesPerBar_).rem) / samplingRate_ : 0.0;
}

float Music::MusicalCos(float cycle, float offset, float min, float max) const {
    // With a cycle of 8 and no offset, time 0 gives `max`, 2 the middle and 4 `min`. The cycle
    // must not be 0.
    const double swing = std::cos((MusicalTime() + offset) * 2.0 * std::numbers::pi / cycle);
    return std::lerp(min, max, static_cast<float>((swing + 1.0) / 2.0));
}

int Music::ToSamples(double seconds) const {
    // A whole number of samples may come out a hair short of itself.
    constexpr double ROUNDING_SLACK = 1e-6;
    return Truncate(seconds * samplingRate_ + ROUNDING_SLACK);
}

} // namespace Halvern::Tarvo

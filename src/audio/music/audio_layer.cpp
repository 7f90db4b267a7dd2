/*
 * Plays one layer of a track through two players, a current one that sounds and a next one that is
 * made ready for what follows. Intro and parts are put on them as clips, and each start passes
 * through `Schedule`, which uses the player's fader or, in `CoreAudioLayer`, the music clock of
 * the same index.
 */
#include "audio/music/audio_layer.h"

namespace Halvern::Tarvo {

ENGINE_DATA_ASSET(AudioLayerVolumeData);

void IAudioLayer::Clear() {
    Stop();
    SetLoop(false);
    CurrentPlayer().SetClip(nullptr);
    NextPlayer().SetClip(nullptr);
    m_clips.clear();
    m_introClip = m_outroClip = nullptr;
    m_indexCurrent = 0;
    m_isFadeIntro = false;
}

void IAudioLayer::SetupIntroClip(const AudioClipPtr& clip) {
    m_isFadeIntro = !clip;
    // Without an intro the first part stands in for it, so the parts must be set up before this
    // call; with neither, the intro stays null.
    m_introClip = clip || m_clips.empty() ? clip : m_clips.front();
    // Already now, for a layer that joins while the intro is still playing.
    CurrentPlayer().SetClip(m_introClip);
}

void IAudioLayer::SetLoop(bool isLoop) {
    CurrentPlayer().SetLoop(isLoop);
    NextPlayer().SetLoop(isLoop);
}

void IAudioLayer::PlayIntro(double time, float fadeDuration) {
    SetClip(m_indexCurrent, m_introClip);
    Start(m_indexCurrent, time, FadesIntroIn() ? fadeDuration : 0.0f);
}

void IAudioLayer::SetupNextClip(int clipIndex) {
    const bool isPart = clipIndex >= 0 && clipIndex < ClipCount();
    NextPlayer().Stop();
    // With four parts, 0 to 3 choose a part and `INTRO_CLIP_INDEX` the intro; any other index
    // leaves the next player without a clip.
    SetClip(NextIndex(), clipIndex == INTRO_CLIP_INDEX ? m_introClip : isPart ? m_clips[clipIndex] : nullptr);
}

void IAudioLayer::Stop(const AudioSourceFader* spared) {
    for (AudioSourceFader* player : {&CurrentPlayer(), &NextPlayer()}) {
        // With null for `spared`, both players stop.
        if (player != spared) {
            player->Stop();
        }
    }
}

void IAudioLayer::StopWithFade(float duration) {
    CurrentPlayer().StopWithFade(duration);
    NextPlayer().StopWithFade(duration);
}

void IAudioLayer::SetVolume(float volume, float fadeDuration) {
    // Kept even when nothing plays, since `Start` gives it to the player it starts.
    m_volume = volume;
    if (CurrentPlayer().IsPlaying()) {
        CurrentPlayer().FadeVolume(fadeDuration, volume);
    }
}

void IAudioLayer::SetGain(float gain) {
    CurrentPlayer().SetGain(gain);
    NextPlayer().SetGain(gain);
}

void IAudioLayer::Update(float delta) {
    CurrentPlayer().Update(delta);
    NextPlayer().Update(delta);
}

void IAudioLayer::Schedule(int index, double time, float fadeDuration) {
    Player(index).PlayScheduledWithFade(time, fadeDuration);
}

void IAudioLayer::Start(int index, double time, float fadeDuration) {
    Player(index).Stop();
    Player(index).SetVolume(m_volume);
    Schedule(index, time, fadeDuration);
}

void CoreAudioLayer::SetupSectionSettings(int bpm, int beats, int unitPerBar) const {
    for (const Ref<Music>& clock : m_musicEngines) {
        Music::Section& section = clock->CurrentSection();
        section.Tempo = bpm;
        section.UnitPerBeat = beats;
        section.UnitPerBar = unitPerBar;
    }
}

void CoreAudioLayer::SetupFrequency(int frequency) const {
    for (const Ref<Music>& clock : m_musicEngines) {
        // A frequency of zero or less falls back to the default.
        clock->SetSampleRate(frequency > 0 ? frequency : Music::DEFAULT_FREQUENCY);
    }
}

void CoreAudioLayer::SetEngineEnable(bool isEnable) const {
    for (const Ref<Music>& clock : m_musicEngines) {
        clock->SetEnabled(isEnable);
    }
}

void CoreAudioLayer::Schedule(int index, double time, float fadeDuration) {
    // `at` throws for an index that has no clock.
    m_musicEngines.at(index)->PlayScheduledWithFade(time, fadeDuration);
}

void AudioLayer::Initialize() {
    for (const Ref<Engine::AudioSource>& source : m_audioSources) {
        // Faders are added in the order of the sources, so one index serves for both.
        m_players.push_back(std::make_shared<AudioSourceFader>(source));
    }
}

float AudioLayerVolumeData::VolumeOf(size_t mode, size_t layer) const {
    // A mode or layer beyond the table counts as 1.0: with three volumes in a row, layer 3 gets
    // 1.0.
    return mode < DataList.size() && layer < DataList[mode].Volume.size() ? DataList[mode].Volume[layer] : 1.0f;
}

} // namespace Halvern::Tarvo

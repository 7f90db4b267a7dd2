/*
 * Turns effect ids and interface sounds into clips and starts them on audio sources. Flat sounds
 * all end in PlayOn, which skips a missing source or clip and chooses between a loop and a
 * one-shot; placed sounds go to emitters used in turn, each holding one sound at a time. The
 * configured volume is read when a sound starts, and nothing here applies a later change to a
 * sound that is already playing.
 */
#include "audio/se_player.h"

#include "audio/sound_options.h"
#include "ingame/stage/main_position.h"

namespace Halvern {
namespace {

// The result is still null when no source is given and there is no player anchor, so callers test
// it before use.
SePlayer::Source OrEffectSource(const SePlayer::Source& source) {
    return source || !MainPosition::HasInstance() ? source : MainPosition::AudioSourceEffect();
}

// Dropping the loop flag matters because the one-shot branch of PlayOn never resets it.
void Silence(const SePlayer::Source& source) {
    if (source) {
        source->Stop();
        source->SetClip(nullptr);
        source->SetLoop(false);
    }
}

} // namespace

ENGINE_COMPONENT(Se3DPlayer);

void Se3DPlayer::Play(const AudioClipPtr& clip, int soundID, float volume, bool isLoop) {
    m_currentID = soundID;
    m_audioSource->Stop();
    m_audioSource->SetClip(clip);
    m_audioSource->SetLoop(isLoop);
    m_audioSource->SetVolume(volume);
    m_audioSource->Play();
}

SePlayer::SePlayer(Source sourceSystemSe, std::vector<AudioClipPtr> systemSoundClips,
                   std::vector<Ref<Se3DPlayer>> se3DSources)
    : m_sourceSystemSe(std::move(sourceSystemSe)),
      m_systemSoundClips(std::move(systemSoundClips)),
      m_se3DSources(std::move(se3DSources)) {
    m_3dSEIndex.SetCount(static_cast<int>(m_se3DSources.size()));
}

void SePlayer::PlaySystem(SoundDefine::SystemSE se, Source source) const {
    PlayOn(source ? source : m_sourceSystemSe, SystemClip(se), 1.0f, false);
}

void SePlayer::PlaySystemLoop(SoundDefine::SystemSE se, Source source) const {
    PlayOn(source ? source : m_sourceSystemSe, SystemClip(se), 1.0f, true);
}

void SePlayer::StopSystemLoop(Source source) const {
    Silence(source ? source : m_sourceSystemSe);
}

void SePlayer::Play(int id, float volume, Source source, bool loop) const {
    if (const AudioClipPtr clip = FindClip(id)) {
        PlayClip(clip, volume, std::move(source), loop);
    } else {
        Log::Warning("効果音が見つかりませんでした: {0}, 演出ファイル: {1}", id, SoundOptions::RunningScenarioID());
    }
}

void SePlayer::PlayClip(const AudioClipPtr& clip, float volume, Source source, bool loop) const {
    PlayOn(OrEffectSource(source), clip, volume, loop);
}

void SePlayer::Stop(Source source) const {
    Silence(OrEffectSource(source));
}

void SePlayer::Play3D(int id, float volume, const Vector3& position, bool isLoop) {
    if (const AudioClipPtr clip = FindClip(id)) {
        PlayClip3D(clip, id, volume, position, isLoop);
    } else {
        Log::Error("効果音が見つかりませんでした: {0}, シナリオ: {1}", id, SoundOptions::RunningScenarioID());
    }
}

void SePlayer::PlayClip3D(const AudioClipPtr& clip, int id, float volume, const Vector3& position, bool isLoop) {
    // Checked before the turn is taken: a missing clip does not use up an emitter, and at() would
    // throw on an empty list.
    if (!clip || m_se3DSources.empty()) {
        return;
    }
    Se3DPlayer& emitter = *m_se3DSources.at(m_3dSEIndex.Index());
    emitter.SetupPosition(position);
    emitter.Play(clip, id, Volume() * volume, isLoop);
    m_3dSEIndex.Next(1, true);
}

void SePlayer::Stop3D(int id) const {
    // An emitter keeps its id after its sound ends, so the id alone would also match idle ones. If
    // two emitters play the same effect, list order decides, not age, and the second plays on.
    const auto emitter = std::ranges::find_if(
        m_se3DSources, [id](const Ref<Se3DPlayer>& each) { return each->CurrentID() == id && each->IsPlaying(); });
    if (emitter != m_se3DSources.end()) {
        (*emitter)->Stop();
    }
}

void SePlayer::StopAll3D() const {
    for (const Ref<Se3DPlayer>& emitter : m_se3DSources) {
        emitter->Stop();
    }
}

bool SePlayer::IsPlaying2D() const {
    const Source source = OrEffectSource(nullptr);
    return source && source->IsPlaying();
}

bool SePlayer::IsPlayingAnyThatEnds() const {
    const Source source = OrEffectSource(nullptr);
    return (source && source->IsPlayingToAnEnd()) || std::ranges::any_of(m_se3DSources, &Se3DPlayer::IsPlayingToAnEnd);
}

float SePlayer::Volume() const {
    return SoundOptions::Volume(&ConfigSave::SeVolume);
}

void SePlayer::PlayOn(const Source& source, const AudioClipPtr& clip, float volume, bool loop) const {
    if (!source || !clip) {
        return;
    }
    // With Volume() at 0.4 and a factor of 0.5, the source is set to 0.2.
    source->SetVolume(Volume() * volume);
    if (loop) {
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
    } else {
        source->PlayOneShot(clip);
    }
}

// The enum value is the index, so the list needs an entry for Null ahead of the clip for
// Message_Next. A value past the end gives null, which PlayOn ignores.
AudioClipPtr SePlayer::SystemClip(SoundDefine::SystemSE se) const {
    const auto index = static_cast<size_t>(se);
    return index < m_systemSoundClips.size() ? m_systemSoundClips[index] : nullptr;
}

} // namespace Halvern

/*
 * Passes the title's music and sounds on to `SoundManager`. The music takes its volume from a
 * field here, the sounds from the player's settings.
 */
#include "title/title_audio_component.h"

#include "audio/sound_manager.h"
#include "data/game_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace Halvern {
namespace {

constexpr float FADE_IN_SHARE_OF_CLIP = 0.5f;

} // namespace

ENGINE_COMPONENT(TitleAudioComponent);

void TitleAudioComponent::Describe(Engine::Fields& fields) {
    fields("_source", _source)("_bgmClip", _bgmClip)("_clips", _clips)("_bgmVolume", _bgmVolume);
}

void TitleAudioComponent::PlayBGM(const std::shared_ptr<Engine::AudioClip>& clip) const {
    if (clip) {
        // A clip of 90 seconds reaches its full volume after 45.
        SoundManager::Bgm().PlaySimple(clip, _bgmVolume, clip->Length() * FADE_IN_SHARE_OF_CLIP);
    }
}

void TitleAudioComponent::StopTitleBGM(float fadeTime) const {
    SoundManager::Bgm().StopSimple(fadeTime);
}

void TitleAudioComponent::PlaySound(ClipName cname) const {
    const auto index = static_cast<size_t>(cname);
    // The list may be shorter than the enum: with two clips, `Cancel` has index 3 and is skipped.
    if (index < _clips.size() && _clips[index]) {
        SoundManager::SE().PlayClip(_clips[index], GameData::Instance()->ConfigData().SeVolume.Value(), _source);
    }
}

} // namespace Halvern

#pragma once

#include "engine/audio/audio_source.h"

namespace Halvern::AudioSourceExtension {

/// Without a clip, or with a volume of 0 or less, this changes nothing and answers false.
inline bool Play(Engine::AudioSource& source, std::shared_ptr<Engine::AudioClip> clip, float volume) {
    if (!clip || volume <= 0.0f) {
        return false;
    }
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    source.Play();
    return true;
}

} // namespace Halvern::AudioSourceExtension

#pragma once

#include "foundation/engine_types.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Halvern {

/// Plays the sounds and the music of the title scene that it is in. A sound without a clip is silent.
class TitleAudioComponent : public Engine::Component {
public:
    ENGINE_NESTED_ENUM(ClipName, GameStart, Select, Decide, Cancel, MAX);

    void Describe(Engine::Fields& fields) override;

    /// The music loops, and fades in over half of its own length.
    void PlayBGM(const std::shared_ptr<Engine::AudioClip>& clip) const;
    void PlayTitleBGM() const { PlayBGM(_bgmClip); }
    void StopTitleBGM(float fadeTime) const;
    void PlaySound(ClipName cname) const;

private:
    Ref<Engine::AudioSource> _source;
    /// The music of the simple title.
    std::shared_ptr<Engine::AudioClip> _bgmClip;
    /// By `ClipName`.
    std::vector<std::shared_ptr<Engine::AudioClip>> _clips;
    float _bgmVolume = 1;
};

} // namespace Halvern

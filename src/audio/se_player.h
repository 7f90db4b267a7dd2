#pragma once

#include <vector>

#include "audio/simple_sound_loader.h"
#include "audio/sound_define.h"
#include "engine/audio/audio_source.h"
#include "foundation/list_position.h"

namespace Halvern {

/// One emitter of effects that are placed in the scene.
class Se3DPlayer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("m_audioSource", m_audioSource); }

    void SetupPosition(const Vector3& position) { Object().SetLocalPosition(position); }
    void Play(const AudioClipPtr& clip, int soundID, float volume, bool isLoop);
    void Stop() { m_audioSource->Stop(); }
    bool IsPlaying() const { return m_audioSource->IsPlaying(); }
    bool IsPlayingToAnEnd() const { return m_audioSource->IsPlayingToAnEnd(); }
    /// The effect that it was last given.
    int CurrentID() const { return m_currentID; }

private:
    Ref<Engine::AudioSource> m_audioSource;
    int m_currentID = -1;
};

/// Plays every sound effect, owned by the sound manager: the interface's, and a scenario's, either flat or placed on
/// emitters that take turns. An effect that is not loaded is logged and plays nothing.
///
/// Volumes are factors of the configured effect volume. Without a `source`, interface sounds use the manager's own and
/// scenario effects the player anchor's; outside play those are silent.
class SePlayer {
public:
    using Source = Ref<Engine::AudioSource>;

    SePlayer(Source sourceSystemSe, std::vector<AudioClipPtr> systemSoundClips,
             std::vector<Ref<Se3DPlayer>> se3DSources);

    /// Overlaps whatever the source plays.
    void PlaySystem(SoundDefine::SystemSE se, Source source = nullptr) const;
    void PlaySystemLoop(SoundDefine::SystemSE se, Source source = nullptr) const;
    void StopSystemLoop(Source source = nullptr) const;

    void Play(int id, float volume, Source source = nullptr, bool loop = false) const;
    void PlayClip(const AudioClipPtr& clip, float volume, Source source = nullptr, bool loop = false) const;
    /// Ends all that the source plays.
    void Stop(Source source = nullptr) const;

    /// Cuts off what the next emitter may still be playing.
    void Play3D(int id, float volume, const Vector3& position, bool isLoop);
    void PlayClip3D(const AudioClipPtr& clip, int id, float volume, const Vector3& position, bool isLoop);
    /// Stops the first emitter that is playing this effect.
    void Stop3D(int id) const;
    void StopAll3D() const;

    /// Of a scenario's effects.
    bool IsPlaying2D() const;
    /// Loops do not count.
    bool IsPlayingAnyThatEnds() const;

    void LoadAllSE(const SoundCommands& seList) { m_loader.LoadAll(seList); }
    /// Null unless loaded.
    AudioClipPtr FindClip(int id) const { return m_loader.FindAudio(id); }
    bool IsLoading() const { return m_loader.IsLoading(); }
    void Clear() { m_loader.Clear(); }

    /// The product of the effect and master options.
    float Volume() const;

private:
    void PlayOn(const Source& source, const AudioClipPtr& clip, float volume, bool loop) const;
    AudioClipPtr SystemClip(SoundDefine::SystemSE se) const;

    Source m_sourceSystemSe;
    std::vector<AudioClipPtr> m_systemSoundClips;
    std::vector<Ref<Se3DPlayer>> m_se3DSources;
    ListPosition m_3dSEIndex;
    SimpleSoundLoader m_loader;
};

} // namespace Halvern

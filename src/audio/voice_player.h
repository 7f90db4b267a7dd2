#pragma once

#include "audio/chara_voice_source.h"
#include "audio/voice_loader.h"
#include "engine/audio/audio_source.h"

namespace Halvern {

/// Plays the voice of each line, owned by the sound manager: from the head of a speaker on stage, from the flashback's
/// picture, from in front of the player in a memory, and otherwise flat. A voice that is missing is logged and skipped.
class VoicePlayer {
public:
    /// `playerVolume` is a further factor for flat voices.
    VoicePlayer(Ref<CharaVoiceSource> charaVoiceSource, float playerVolume)
        : m_charaVoiceSource(std::move(charaVoiceSource)), m_playerVolume(playerVolume) {}

    /// A speaker on stage takes the focus, also for a line without voice. Only a flat voice can loop.
    void PlayVoiceByData(const CommandText& data, bool loop = false);
    void StopCurrentVoice();
    bool IsPlayingVoice() const;

    /// On for the length of a flashback.
    bool IsForce2DMode() const { return m_isForce2DMode; }
    void SetIsForce2DMode(bool isForced);
    void SetMemoryMode(bool isMemoryMode) { m_charaVoiceSource->SetMemoryMode(isMemoryMode); }

    /// `charaID` is the player's character.
    void LoadAllVoices(int scenarioID, const VoiceLoader::Lines& commandList, CharaID charaID, bool isMemoryMode) {
        m_loader.Load(scenarioID, commandList, charaID, isMemoryMode);
    }
    bool IsLoading() const { return m_loader.IsLoading(); }
    /// Stops the voice, leaves the flashback form and lets go of the clips.
    void Clear();

    /// The product of the voice and master options.
    float Volume() const;

private:
    enum class Route { Flat, Speaker, Flashback, Memory };

    Route ChooseRoute(const CommandText& line, CharaID speaker) const;
    void PlayLine(const CommandText& line, CharaID speaker, Route route, bool loop);
    void PlayClip(const AudioClipPtr& clip, bool loop);
    void PlayCue(const std::string& cueName, CharaID speaker, Route route);

    VoiceLoader m_loader;
    Ref<CharaVoiceSource> m_charaVoiceSource;
    float m_playerVolume;
    /// The source of the last flat voice.
    Ref<Engine::AudioSource> m_currentVoice;
    bool m_isForce2DMode = false;
};

} // namespace Halvern

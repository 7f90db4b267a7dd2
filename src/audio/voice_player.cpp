/*
 * Turns a line of text into sound by choosing a route for it and then the form that the loader has
 * ready. A clip plays flat through the main position's source, and a cue plays through the shared
 * character source, which is first set up for the route. Both sources are stopped before a new
 * voice starts, so one line replaces another. LoadAllVoices has to come first, since lines are
 * looked up in what it prepared.
 */
#include "audio/voice_player.h"

#include "audio/sound_manager.h"
#include "audio/sound_options.h"
#include "characters/characters_manager.h"
#include "commands/text_command.h"
#include "data/local_data.h"
#include "ingame/stage/flashback_root.h"
#include "ingame/stage/in_game_manager.h"
#include "ingame/stage/main_position.h"

namespace Halvern {
namespace {

bool IsRegistered(CharaID speaker) {
    return CharactersManager::HasInstance() &&
           CharactersManager::Instance()->GetChara(GameDefine::ConvertSpecialToNormal(speaker));
}

Ref<GameObject> FrontOfPlayer() {
    return MainPosition::HasInstance() ? MainPosition::FrontVoiceLocator() : nullptr;
}

} // namespace

// The route is chosen even for a monologue or a line without a file, because the focus below
// depends on it.
void VoicePlayer::PlayVoiceByData(const CommandText& data, bool loop) {
    const CharaID speaker = GameDefine::NamedCharaID(data.Chara);
    const Route route = ChooseRoute(data, speaker);
    if (!data.VoiceFile.empty() && !data.IsMonologue()) {
        PlayLine(data, GameDefine::ConvertSpecialToNormal(speaker), route, loop);
    }
    if (route == Route::Speaker) {
        // Needs no check for the manager: the Speaker route is chosen only after IsRegistered has
        // found it.
        CharactersManager::Instance()->OnPlayVoice(speaker);
    }
}

void VoicePlayer::StopCurrentVoice() {
    if (m_currentVoice) {
        m_currentVoice->Stop();
        // Taking the clip off the source ends its hold on it, so that the loader can let go of it.
        m_currentVoice->SetClip(nullptr);
    }
    m_charaVoiceSource->StopVoice();
}

bool VoicePlayer::IsPlayingVoice() const {
    return m_charaVoiceSource->IsPlaying() || (m_currentVoice && m_currentVoice->IsPlaying());
}

void VoicePlayer::SetIsForce2DMode(bool isForced) {
    m_isForce2DMode = isForced;
    m_charaVoiceSource->SetMemoryMode(isForced);
    if (isForced) {
        SoundManager::Instance()->SetTo2DSceneSettings();
    } else {
        SoundManager::Instance()->ResetToCurrentSceneSetting();
    }
}

void VoicePlayer::Clear() {
    // The voice stops before the loader is cleared, as its source still holds one of the loader's
    // clips.
    StopCurrentVoice();
    SetIsForce2DMode(false);
    m_loader.Clear();
}

float VoicePlayer::Volume() const {
    return SoundOptions::Volume(&ConfigSave::VoiceVolume);
}

// The order decides. Memory beats everything, and a monologue or 2D line stays flat even during a
// flashback. The flashback comes before the test for a speaker on stage, so that nobody there
// speaks from their head meanwhile.
VoicePlayer::Route VoicePlayer::ChooseRoute(const CommandText& line, CharaID speaker) const {
    if (line.IsMemoryMode) {
        return Route::Memory;
    }
    if (line.IsMonologue() || line.Is2DVoice) {
        return Route::Flat;
    }
    if (m_isForce2DMode) {
        return Route::Flashback;
    }
    return speaker != LocalData::Instance()->CurrentCharaID() && IsRegistered(speaker) ? Route::Speaker : Route::Flat;
}

void VoicePlayer::PlayLine(const CommandText& line, CharaID speaker, Route route, bool loop) {
    if (route == Route::Memory) {
        if (const Ref<IChara> figure = line.FindCharacter()) {
            // In a memory the voice belongs to the figure that is shown, whose number may differ
            // from the one in the line. Without a figure the line falls back to the flat route.
            speaker = figure->ID();
        } else {
            Log::Error("場に存在しない回想キャラが喋ろうとしています。2Dで再生されます: 演出ファイル = {0}",
                       SoundOptions::RunningScenarioID());
            route = Route::Flat;
        }
    }
    const VoiceLoader::Data* voice = m_loader.GetData(line);
    // Returns before the stop below, so a line with no entry leaves the previous voice playing.
    if (!voice) {
        Log::Warning("OOPS: Voice AudioClip not found: {0}", line.Chara);
        return;
    }
    // The loader had to guess the route before the scenario ran. Where it guessed wrong, its form wins over silence.
    StopCurrentVoice();
    // A flat line with both forms takes the clip, and one with just a cue still plays the cue.
    // Without a cue name the clip is used on any route; if its load failed it is null and the line
    // stays silent.
    if (voice->CueName.empty() || (route == Route::Flat && voice->Clip)) {
        PlayClip(voice->Clip, loop);
    } else {
        PlayCue(voice->CueName, speaker, route);
    }
}

void VoicePlayer::PlayClip(const AudioClipPtr& clip, bool loop) {
    m_currentVoice = MainPosition::HasInstance() ? MainPosition::AudioSourceVoice() : nullptr;
    if (m_currentVoice) {
        m_currentVoice->SetClip(clip);
        m_currentVoice->SetLoop(loop);
        // With a player factor of 0.5, a voice option of 0.8 and a master of 0.5, the source plays
        // at 0.5 * 0.4 = 0.2.
        m_currentVoice->SetVolume(m_playerVolume * Volume());
        m_currentVoice->Play();
    }
}

void VoicePlayer::PlayCue(const std::string& cueName, CharaID speaker, Route route) {
    switch (route) {
        case Route::Speaker: m_charaVoiceSource->SetupChara(speaker, false); break;
        case Route::Flashback:
            m_charaVoiceSource->SetupToFlashback(speaker, InGameManager::Flashback()->Window());
            break;
        // Flat comes here when the entry has a cue but no clip; like a memory, it is then heard
        // from in front of the player.
        case Route::Flat:
        case Route::Memory: m_charaVoiceSource->SetupToLocator(speaker, FrontOfPlayer()); break;
    }
    m_charaVoiceSource->Play(cueName, route == Route::Speaker, Volume());
}

} // namespace Halvern

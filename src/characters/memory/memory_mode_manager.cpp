#include "characters/memory/memory_mode_manager.h"

#include "audio/sound_manager.h"
#include "characters/characters_manager.h"
#include "core/app/master_manager.h"
#include "ingame/stage/adv_background_memory.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_player.h"

namespace Halvern {

MemoryModeManager::MemoryModeManager(TimelinePlayer& timeline) : m_timeline(timeline) {
    MasterManager::Instance()->OnBeforeStartInGame().Subscribe(*this, [this] {
        if (m_isPlaying || IsLoading()) {
            End();
        }
    });
}

void MemoryModeManager::Play(SpotlightTypes spotlightType) {
    CharactersManager& characters = *CharactersManager::Instance();
    // Started again while it is on, it keeps the limit it found at its first start: the mode has lifted it since, and
    // the end is to give back the scenario's own.
    if (!m_isPlaying) {
        m_wasAnimationLimit = characters.IsLimitAnimatableChara();
    }
    characters.SetAnimationLimitation(false);
    SetIsPlaying(true);
    if (const auto stage = m_timeline.CurrentBackground().As<AdvBackgroundMemory>()) {
        stage->SetSpotlightType(spotlightType);
    }
}

void MemoryModeManager::End() {
    SetIsPlaying(false);
    Clear();
    CharactersManager::Instance()->SetAnimationLimitation(m_wasAnimationLimit);
}

void MemoryModeManager::SetIsPlaying(bool isPlaying) {
    m_isPlaying = isPlaying;
    m_timeline.MessageProcessor().SetIsMemoryMode(isPlaying);
    m_timeline.MessageProcessor().SetIsEmitSoundOnMessage(isPlaying);
    SoundManager::Voice().SetMemoryMode(isPlaying);
}

} // namespace Halvern

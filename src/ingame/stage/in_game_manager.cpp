/*
 * Starts the first scenario on the timeline player and ties readiness and reserved scenes to the
 * master manager's signals for the start and end of play.
 */
#include "ingame/stage/in_game_manager.h"

#include "core/app/master_manager.h"
#include "core/app/transition_manager.h"
#include "data/local_data.h"
#include "ingame/stage/flashback_root.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {

ENGINE_COMPONENT(InGameManager);

void InGameManager::Describe(Engine::Fields& fields) {
    fields("_timelinePlayer", _timelinePlayer)("_flashback", _flashback);
}

// The flag goes up first, so code run by the two player calls already finds the manager ready.
void InGameManager::ReadyOnStart() {
    m_isReady = true;
    _timelinePlayer->AddBusy();
    _timelinePlayer->ReserveLoadScenerio(LocalData::Instance()->NextScenarioID());
}

void InGameManager::Start() {
    const MasterManager& master = *MasterManager::Instance();
    master.OnBeforeStartInGame().Subscribe(*this, [this] {
        TransitionManager::Instance()->DisposeAllReservedScene();
        m_isReady = false;
    });
    // Unlike the start, this leaves m_isReady as it is.
    master.OnBeforeEndInGame().Subscribe(*this, [] { TransitionManager::Instance()->DisposeAllReservedScene(); });
}

} // namespace Halvern

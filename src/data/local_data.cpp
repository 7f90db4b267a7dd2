/*
 * Ties the play session's state to the master's start and end of play, and announces character
 * changes.
 */
#include "data/local_data.h"

#include "core/app/master_manager.h"

namespace Halvern {

ENGINE_COMPONENT(LocalData);

void LocalData::Start() {
    if (!MasterManager::HasInstance()) {
        return;
    }
    const MasterManager& master = *MasterManager::Instance();
    master.OnBeforeStartInGame().Subscribe(*this, [this](int scenarioID) {
        // Must come first: it replaces the whole session, and would wipe an ID stored before it.
        Reset();
        SetNextScenarioID(scenarioID);
    });
    master.OnBeforeEndInGame().Subscribe(*this, [this] { Reset(); });
}

void LocalData::ChangeCharacter(CharaID target) {
    if (target == CurrentCharaID()) {
        return;
    }
    // Stored before the emit, so subscribers already read the new character.
    SetCurrentCharaID(target);
    m_subjectOnChangeCharacter.Emit(target);
}

void LocalData::ChangeCharacterToNext() {
    ChangeCharacter(NextCharaID());
    SetNextCharaID(CharaID::NONE);
}

} // namespace Halvern

/*
 * Resets a component's priority and active flag at its first run, registers it with GameLogic if
 * there is one, then calls Initialize.
 */
#include "foundation/updateable_component.h"

#include "foundation/game_logic.h"

namespace Halvern {

void UpdateableComponent::Start() {
    m_priority = 0;
    m_isActive = true;
    if (GameLogic::HasInstance()) {
        GameLogic::Instance()->RegisterUpdateableObject(*this);
    }
    Initialize();
}

Stream<> UpdateableComponent::UpdateObservable() const {
    return GameLogic::Instance()->UpdateObservable();
}

} // namespace Halvern

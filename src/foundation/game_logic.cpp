/*
 * Steps registered objects through subscriptions bound to their components, and asks each frame
 * anew whether they are active.
 */
#include "foundation/game_logic.h"

#include "engine/base/clock.h"

namespace Halvern {

ENGINE_COMPONENT(GameLogic);

void GameLogic::RegisterUpdateableObject(IUpdateable& obj) {
    m_obUpdate.Subscribe(obj.MyComponent(), [&obj] {
        if (obj.IsActive()) {
            obj.OnUpdate(Engine::Time::Delta());
        }
    });
}

} // namespace Halvern

/*
 * Ends a special scene: the bound action and direct callers meet in the static EndSpecialScene,
 * which picks the timeline or the exit by whether an InGameManager exists.
 */
#include "scenario/engine/special_scene_helper.h"

#include "core/app/master_manager.h"
#include "ingame/stage/in_game_manager.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {

ENGINE_COMPONENT(SpecialSceneHelper);

void SpecialSceneHelper::DescribeActions(Engine::Actions& actions) {
    // Scene files bind to this string, so renaming it breaks their bindings.
    actions("EndSpecialScene", &SpecialSceneHelper::OnEndSignalled);
}

void SpecialSceneHelper::EndSpecialScene() {
    if (InGameManager::HasInstance()) {
        InGameManager::Timeline()->EndSpecialScene();
    } else {
        MasterManager::Instance()->ExitInGame();
    }
}

} // namespace Halvern

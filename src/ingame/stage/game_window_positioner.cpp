/*
 * Keeps the rig on the eye camera by copying its pose at each update, and holds the link to the
 * player's setting for vertical following.
 */
#include "ingame/stage/game_window_positioner.h"

#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "engine/render/camera.h"

namespace Halvern {

ENGINE_COMPONENT(GameWindowPositioner);

void GameWindowPositioner::Describe(Engine::Fields& fields) {
    fields("pitchTransform", pitchTransform)("isTrackPosition", isTrackPosition);
}

void GameWindowPositioner::Update() {
    const GameObject& eye = PlayAreaManager::Instance()->EyeCamera()->Object();
    if (isTrackPosition) {
        Object().SetPosition(eye.Position());
    }
    // Copied even when position tracking is off.
    pitchTransform->SetLocalRotation(eye.LocalRotation());
}

bool GameWindowPositioner::IsFollowVertical() const {
    return GameData::Instance()->ConfigData().IsMessageFollowVertical.Value();
}

// Lowers the flags alone; the yaw and pitch last set stay stored.
void GameWindowPositioner::ClearScenarioRelations() {
    m_isFixedToFront = false;
    m_isFixVertical = false;
}

} // namespace Halvern

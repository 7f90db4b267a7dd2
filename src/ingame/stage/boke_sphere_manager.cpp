/*
 * Swaps a preloaded sphere in around the player and asks the rig for the matching layer mode,
 * under this object as the owner of the request. Play replaces the sphere but keeps the mode;
 * RemoveSphere gives up both.
 */
#include "ingame/stage/boke_sphere_manager.h"

#include "commands/stage/background_commands.h"
#include "core/platform/play_area_manager.h"

namespace Halvern {

void BokeSphereManager::Play(const CommandBokeSphere& command) {
    // Looked up before the old sphere goes, so a failed lookup leaves the one on show in place.
    const auto sphere = m_sphereTemplates.FindOrReport(command.PreloadIndex(), "ボケ背景が見つかりませんでした!");
    if (!sphere) {
        return;
    }
    DestroySphere();
    m_sphere = sphere->Instantiate();

    PlayAreaManager& rig = *PlayAreaManager::Instance();
    // With the player as parent, the position is an offset from the camera anchor; without a
    // parent it is a place in the world.
    SetParentTransform(command.IsPlaceAtPlayer ? rig.CameraAnchorTransform() : nullptr, command.Position);
    // Only the turn about y is replaced; the tilt that the template has about x and z stays.
    Vector3 angles = m_sphere->LocalEulerAngles();
    angles.y = command.Rotation;
    m_sphere->SetLocalEulerAngles(angles);
    rig.RequestLayerMode(*this, PlayAreaManager::LayerModes::BokeSphere);
}

void BokeSphereManager::Clear() {
    RemoveSphere();
    m_sphereTemplates.Clear();
}

void BokeSphereManager::SetParentTransform(Ref<GameObject> parent, const Vector3& offset) const {
    if (m_sphere) {
        m_sphere->SetParent(std::move(parent), false);
        m_sphere->SetLocalPosition(offset);
    }
}

void BokeSphereManager::DestroySphere() {
    // The member is emptied first, so a repeated call finds nothing to destroy.
    if (const Ref<GameObject> sphere = std::exchange(m_sphere, nullptr)) {
        // Destruction comes after this frame has been drawn.
        sphere->SetActive(false);
        sphere->Destroy();
    }
}

void BokeSphereManager::RemoveSphere() {
    PlayAreaManager::Instance()->DisposeLayerMode(*this, PlayAreaManager::LayerModes::BokeSphere);
    DestroySphere();
}

} // namespace Halvern

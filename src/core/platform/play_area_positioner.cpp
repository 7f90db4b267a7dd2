/*
 * Brings the player rig to this object, on start or through an action, and lets it go again
 * through another. The rig either becomes a child or only takes over the world pose, and Detach
 * has work to do only in the first case.
 */
#include "core/platform/play_area_positioner.h"

#include "core/platform/play_area_manager.h"
#include "foundation/math/transform_extension.h"

namespace Halvern {

ENGINE_COMPONENT(PlayAreaPositioner);

void PlayAreaPositioner::Describe(Engine::Fields& fields) {
    fields("_positionOnStart", _positionOnStart)("_ignoreParentize", _ignoreParentize);
    fields("_setColorOnAttach", _setColorOnAttach)("_clearColor", _clearColor);
}

void PlayAreaPositioner::DescribeActions(Engine::Actions& actions) {
    actions("AttachPlayArea", &PlayAreaPositioner::AttachPlayArea)("Detach", &PlayAreaPositioner::Detach);
}

void PlayAreaPositioner::Start() {
    if (_positionOnStart) {
        AttachPlayArea();
    }
}

void PlayAreaPositioner::AttachPlayArea() {
    if (!PlayAreaManager::HasInstance()) {
        return;
    }
    PlayAreaManager& rig = *PlayAreaManager::Instance();
    if (!_ignoreParentize) {
        // The parent comes first, since the local reset is relative to it and puts the rig on this
        // object.
        rig.Object().SetParent(Object());
        TransformExtension::ResetLocal(rig.Object());
    } else {
        // A single copy: the rig does not follow when this object moves later.
        rig.Object().SetPosition(Object().Position());
        rig.Object().SetRotation(Object().Rotation());
    }
    if (_setColorOnAttach) {
        // Detach does not put the earlier colour back.
        rig.SetClearColor(_clearColor);
    }
}

void PlayAreaPositioner::Detach() {
    // The top of the rig's own scene, not of this one, which would destroy the rig with it.
    if (!_ignoreParentize && PlayAreaManager::HasInstance()) {
        PlayAreaManager::Instance()->ToSceneRoot();
    }
}

} // namespace Halvern

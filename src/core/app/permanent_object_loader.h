#pragma once

#include <memory>
#include <vector>

#include "data/definitions/scene_define.h"
#include "engine/scene/scenes.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// Brings in what stays for the whole run, in two steps, so that it loads behind the logos and wakes after them: the
/// preloaded data, and the three permanent scenes. The splash screen owns it. Both steps throw when they fail.
class PermanentObjectLoader {
public:
    /// Completes once the data is there and the scenes have begun to load. A scene that is present is left alone.
    Task<> LoadPermanentObjectsAsync();
    /// Wakes the scenes one after the other.
    Task<> ActivePermanentObjects();

    static bool IsGameScene(SceneDefine scene);
    static bool IsNonGameScene(SceneDefine scene) { return !IsGameScene(scene); }
    static bool IsInGamePermanentScene(SceneDefine scene);
    static bool IsBootScene(const Ref<Engine::Scene>&) { return false; }

private:
    std::vector<std::shared_ptr<Engine::LoadOperation>> _asyncOperationList;
};

} // namespace Halvern

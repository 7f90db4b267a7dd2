/*
 * Loads the permanent scenes without letting them wake, then wakes them in list order. The list of
 * operations links the two steps, so the first must have completed before the second begins.
 */
#include "core/app/permanent_object_loader.h"

#include <array>
#include <stdexcept>

#include "foundation/assets/addressable_preparer.h"

namespace Halvern {
namespace {

/// In the order in which they wake.
constexpr std::array PERMANENT_SCENES{SceneDefine::Debug, SceneDefine::Permanent, SceneDefine::MainMenu};

} // namespace

Task<> PermanentObjectLoader::LoadPermanentObjectsAsync() {
    co_await AddressablePreparer::PrepareAsync();
    for (const SceneDefine scene : PERMANENT_SCENES) {
        const std::string name(SceneNameDefine::NameOf(scene));
        if (!Engine::Scenes::Named(name)) {
            _asyncOperationList.push_back(Engine::Scenes::LoadAsync(name));
            // Held straight after the request, with no wait between, so that the scene does not
            // wake before the second step.
            _asyncOperationList.back()->SetHeld(true);
        }
    }
}

Task<> PermanentObjectLoader::ActivePermanentObjects() {
    for (const std::shared_ptr<Engine::LoadOperation>& load : _asyncOperationList) {
        load->SetHeld(false);
        // Waiting here before the next scene is released keeps the waking order. A failure throws
        // and leaves the scenes after it held.
        co_await Engine::WaitUntil([&load] { return load->IsDone(); });
        if (load->HasFailed()) {
            throw std::runtime_error(load->Error());
        }
    }
}

bool PermanentObjectLoader::IsGameScene(SceneDefine scene) {
    return scene == SceneDefine::Backstreet || scene == SceneDefine::Crossing;
}

bool PermanentObjectLoader::IsInGamePermanentScene(SceneDefine scene) {
    return scene == SceneDefine::MainMenu || scene == SceneDefine::InGame;
}

} // namespace Halvern

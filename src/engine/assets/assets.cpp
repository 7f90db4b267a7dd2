/*
 * Hands background work to the loader service, and passes requests to free unused assets on to the
 * store.
 */
#include "engine/assets/assets.h"

#include "engine/assets/loader.h"

namespace Engine::Assets {

std::shared_ptr<Activity> RunInBackground(std::function<void(AssetStore&)> work, std::function<void()> done) {
    const std::shared_ptr<LoadOperation> operation = Service<Loader>().Start(std::move(work));
    // The operation is also the owner of the connection, so the callback is tied to its lifetime.
    operation->Completed().Connect(*operation, std::move(done));
    return operation;
}

void UnloadUnused() {
    Service<AssetStore>().UnloadUnused();
}

} // namespace Engine::Assets

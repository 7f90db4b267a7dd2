#pragma once

#include "engine/assets/asset_store.h"
#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/flow/stream.h"

/// Assets by address, for the main thread. A load that fails logs one error, naming the file, and gives null.
namespace Engine::Assets {

/// Runs `work` on a loader thread, and then `done` in a later frame's load phase unless the returned activity has been
/// ended. An exception from `work` is logged, and `done` is still called.
std::shared_ptr<Activity> RunInBackground(std::function<void(AssetStore&)> work, std::function<void()> done);

/// For each subscriber, runs `work(store)` on a loader thread, emits its result (a default one if it threw) and
/// completes.
template <typename Work>
auto InBackground(Work work) {
    using Result = std::invoke_result_t<Work&, AssetStore&>;
    return Stream<Result>([work](const ObserverPtr<Result>& out) {
        const auto result = std::make_shared<Result>();
        out->Adopt(RunInBackground([work, result](AssetStore& store) { *result = work(store); },
                                   [out, result] {
                                       out->Next(*result);
                                       out->Complete();
                                   }));
    });
}

/// The load as a stream, which a routine can await.
template <typename T>
Stream<std::shared_ptr<T>> Loading(std::string address) {
    return InBackground([address = std::move(address)](AssetStore& store) { return store.Load<T>(address); });
}

/// Calls `onLoaded(asset)` in a later frame, unless `owner` has been destroyed or the handle disposed by then.
template <typename T, typename OnLoaded>
Subscription LoadAsync(const Owner& owner, std::string address, OnLoaded onLoaded) {
    return Loading<T>(std::move(address)).Subscribe(owner, std::move(onLoaded));
}

/// Blocks the frame unless the asset is loaded already.
template <typename T>
std::shared_ptr<T> Load(std::string_view address) {
    try {
        return Service<AssetStore>().Load<T>(address);
    } catch (const ContentError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

template <typename T>
bool Exists(std::string_view address) {
    return Service<AssetStore>().Exists<T>(address);
}

/// Frees the assets that nobody holds any more.
void UnloadUnused();

} // namespace Engine::Assets

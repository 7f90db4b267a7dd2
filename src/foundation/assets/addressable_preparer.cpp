/*
 * Loads the assets that a list names and keeps them by address for lookups that do not wait.
 * PrepareAsync awaits the list, whose OnLoaded loads the entries, then logs the faults and hands
 * the dictionary to the AddressablePreparer service. Until that has happened, Find answers null.
 */
#include "foundation/assets/addressable_preparer.h"

#include "engine/assets/assets.h"
#include "foundation/assets/csv_table.h"

namespace Halvern {

ENGINE_DATA_ASSET(AddressablePreloadData);

void AddressablePreloadData::OnLoaded(const Engine::AssetSource& source) {
    constexpr std::string_view WHOLE_FOLDER = "/*";
    for (const Engine::Node& entry : m_paths) {
        const auto path = entry.As<std::string>();
        if (path.ends_with(WHOLE_FOLDER)) {
            LoadFolder(source.store, path.substr(0, path.size() - WHOLE_FOLDER.size()));
        } else if (source.store.Exists<CsvTable>(path)) {
            m_preloadedAssets.push_back(source.store.Load<CsvTable>(entry));
        } else {
            m_preloadedAssets.push_back(source.store.Load<Engine::DataAsset>(entry));
        }
    }
}

void AddressablePreloadData::LoadFolder(Engine::AssetStore& store, std::string_view folder) {
    for (const std::string& address : store.List(folder, ".csv")) {
        try {
            m_preloadedAssets.push_back(store.Load<CsvTable>(address));
        } catch (const Engine::ContentError& fault) {
            // Only a ContentError is set aside for PrepareAsync to log; another exception leaves
            // the loop and OnLoaded.
            m_faults.emplace_back(fault.what());
        }
    }
}

AddressablePreloadData::Dictionary AddressablePreloadData::GetDictionary() const {
    Dictionary dictionary;
    for (const std::shared_ptr<Engine::Asset>& asset : m_preloadedAssets) {
        // emplace keeps the first asset of an address and reports the second, so a repeat cannot
        // silently replace an entry.
        if (!dictionary.emplace(asset->Address(), asset).second) {
            throw Engine::ContentError(Address(), 0, Format("'{0}' is listed twice", asset->Address()));
        }
    }
    return dictionary;
}

Task<> AddressablePreparer::PrepareAsync(std::stop_token cancellation) {
    const auto loading = Engine::Assets::Loading<AddressablePreloadData>(std::string(PreloadDataPath));
    const std::shared_ptr<AddressablePreloadData> list = (co_await loading).value_or(nullptr);
    // Looked at only after the load, so a stop requested meanwhile takes effect when the load is
    // over.
    if (cancellation.stop_requested()) {
        throw std::runtime_error("The preload was cancelled.");
    }
    if (!list) {
        throw std::runtime_error("The data assets could not be preloaded.");
    }

    for (const std::string& fault : list->Faults()) {
        Log::Error(fault);
    }
    auto& preparer = Engine::Service<AddressablePreparer>();
    // GetDictionary may throw. It runs before the assignment and the flag, so a repeated address
    // leaves both members as they were.
    preparer.m_preloadedData = list->GetDictionary();
    preparer.m_isCompleted = true;
}

bool AddressablePreparer::IsCompleted() {
    return Engine::Service<AddressablePreparer>().m_isCompleted;
}

std::shared_ptr<Engine::Asset> AddressablePreparer::Find(std::string_view path) {
    const auto& assets = Engine::Service<AddressablePreparer>().m_preloadedData;
    // The map compares with std::less<>, so the view is looked up without building a string.
    const auto found = assets.find(path);
    return found == assets.end() ? nullptr : found->second;
}

} // namespace Halvern

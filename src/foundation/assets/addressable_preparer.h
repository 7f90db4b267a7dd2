#pragma once

#include <map>
#include <stop_token>

#include "engine/assets/data_asset.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// The list of the data assets that are loaded at start-up. Loading it loads them all.
///
/// The path "Folder/*" stands for every table in that folder. A faulty one of those is left out, where a fault in an
/// asset that is named outright fails the whole list.
class AddressablePreloadData : public Engine::DataAsset {
public:
    using Dictionary = std::map<std::string, std::shared_ptr<Engine::Asset>, std::less<>>;

    void Describe(Engine::Fields& fields) override { fields("paths", m_paths); }
    void OnLoaded(const Engine::AssetSource& source) override;

    const std::vector<std::shared_ptr<Engine::Asset>>& PreloadedAssets() const { return m_preloadedAssets; }
    /// What was wrong with each table that was left out.
    const std::vector<std::string>& Faults() const { return m_faults; }
    /// The assets by address. Throws when an address is listed twice.
    Dictionary GetDictionary() const;

private:
    void LoadFolder(Engine::AssetStore& store, std::string_view folder);

    std::vector<Engine::Node> m_paths;
    std::vector<std::shared_ptr<Engine::Asset>> m_preloadedAssets;
    std::vector<std::string> m_faults;
};

/// Runs the start-up preload and keeps its assets for the whole run, so that they can be fetched without waiting.
class AddressablePreparer {
public:
    static constexpr std::string_view PreloadDataPath = "Preload";

    /// Loads the list in the background and logs the tables that were left out. Throws when the list cannot be loaded
    /// or a stop was requested; nothing of it is then available.
    static Task<> PrepareAsync(std::stop_token cancellation = {});
    static bool IsCompleted();

    /// Null, without a word, before the preload has completed and for an address that is not listed or holds no `T`.
    template <class T>
    static std::shared_ptr<T> GetPreloaded(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Find(path));
    }

private:
    static std::shared_ptr<Engine::Asset> Find(std::string_view path);

    bool m_isCompleted = false;
    AddressablePreloadData::Dictionary m_preloadedData;
};

namespace AddressableUtil {

/// A preloaded data asset, or null.
template <class T>
std::shared_ptr<T> LoadSync(std::string_view path) {
    return AddressablePreparer::GetPreloaded<T>(path);
}

} // namespace AddressableUtil
} // namespace Halvern

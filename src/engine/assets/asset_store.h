#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "engine/assets/asset.h"

namespace Engine {

/// Finds content files by address, decodes them and keeps the results. A service; unlike the others it may be used from
/// loader threads, which are handed a reference. Failures throw `ContentError`. Game code goes through `Assets::`.
class AssetStore {
public:
    /// Later folders are laid over earlier ones.
    explicit AssetStore(std::vector<std::filesystem::path> folders) : m_folders(std::move(folders)) {}

    template <typename T>
    std::shared_ptr<T> Load(std::string_view address) {
        return Expect<T>(LoadCached(FamilyOf<T>(), address));
    }
    /// As `Load`, but a fault in the address itself is blamed on the place that names it.
    template <typename T>
    std::shared_ptr<T> Load(const Node& address) {
        return Expect<T>(LoadNamedBy(FamilyOf<T>(), address));
    }
    /// A copy that is the caller's alone.
    template <typename T>
    std::shared_ptr<T> Decode(std::string_view address) {
        return Expect<T>(DecodeAs(FamilyOf<T>(), address));
    }
    /// Whatever kind of asset is at the address.
    std::shared_ptr<Asset> LoadAny(std::string_view address);

    template <typename T>
    bool Exists(std::string_view address) const {
        return Locate(FamilyOf<T>(), address).has_value();
    }
    /// The addresses of the files with an extension directly in a folder, from all content folders, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
    /// One file as it is, for a decoder that gathers several.
    AssetSource Open(std::string_view address, std::string_view extension);

    /// Lets go of the assets that nobody else holds.
    void UnloadUnused();

private:
    struct Location {
        std::filesystem::path path;
        const AssetDecoder* decoder;
    };

    template <typename T>
    static std::type_index FamilyOf() {
        return typeid(typename AssetFamily<T>::Type);
    }
    template <typename T>
    static std::shared_ptr<T> Expect(const std::shared_ptr<Asset>& asset) {
        if (std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset)) {
            return typed;
        }
        throw ContentError(asset->Address(), 0, "expected a " + ShortTypeName(typeid(T)));
    }

    std::optional<Location> Locate(std::type_index family, std::string_view address) const;
    std::shared_ptr<Asset> LoadCached(std::type_index family, std::string_view address);
    std::shared_ptr<Asset> LoadNamedBy(std::type_index family, const Node& address);
    std::shared_ptr<Asset> DecodeAs(std::type_index family, std::string_view address);

    const std::vector<std::filesystem::path> m_folders;
    std::mutex m_cacheMutex;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> m_cache;
};

} // namespace Engine

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/node.h"

namespace Engine {

class AssetStore;

/// Something loaded by address and held by shared pointer; dropping the pointer releases it. All who ask for an address
/// get the same object, so it is not to be changed.
class Asset {
public:
    virtual ~Asset() = default;

    /// Empty for one that was made by code.
    const std::string& Address() const { return m_address; }
    void SetAddress(std::string address) { m_address = std::move(address); }
    /// The last segment of the address.
    std::string Name() const { return m_address.substr(m_address.rfind('/') + 1); }

private:
    std::string m_address;
};

/// The type under which a `T` is decoded and cached: `T::Family` where only the file says which of several related
/// types it holds, otherwise `T`.
template <typename T>
struct AssetFamily {
    using Type = T;
};
template <typename T>
requires requires {
    typename T::Family;
}
struct AssetFamily<T> {
    using Type = typename T::Family;
};

/// The file that a decoder is to turn into an asset.
struct AssetSource {
    /// For the other assets that this one refers to.
    AssetStore& store;
    std::string address;
    std::filesystem::path path;

    std::string ReadBytes() const;
    Node ReadYaml() const { return Node::Parse(ReadBytes(), path.string()); }
    [[noreturn]] void Fail(std::string_view problem) const { throw ContentError(path.string(), 0, problem); }
};

/// Makes assets of one family from files. It runs on any thread, so it uses no service, and throws on a faulty file.
struct AssetDecoder {
    std::type_index family;
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<Asset>(const AssetSource&)> decode;

    static const std::vector<AssetDecoder>& All();
    static void Register(AssetDecoder decoder);
};

/// Registers a decoder as the program starts: `const AssetRegistration<Texture> PNG({".png"}, DecodePng);`.
template <typename T>
struct AssetRegistration {
    AssetRegistration(std::vector<std::string> extensions,
                      std::function<std::shared_ptr<Asset>(const AssetSource&)> decode) {
        AssetDecoder::Register({typeid(typename AssetFamily<T>::Type), std::move(extensions), std::move(decode)});
    }
};

} // namespace Engine

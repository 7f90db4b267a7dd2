#include "engine/render/texture.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> DecodePicture(const AssetSource& source) {
    const std::string file = source.ReadBytes();
    return std::make_shared<Texture>(Image::Decode(std::vector<std::uint8_t>(file.begin(), file.end())),
                                     Texture::Sampling{.mipmaps = true});
}

std::shared_ptr<Asset> DecodeRenderTexture(const AssetSource& source) {
    const Node settings = source.ReadYaml();
    settings.AllowKeys({"width", "height"});
    return std::make_shared<RenderTexture>(settings["width"].As<int>(), settings["height"].As<int>());
}

const AssetRegistration<Texture> PICTURES({".png"}, DecodePicture);
const AssetRegistration<Texture> RENDER_TEXTURES({".target.yaml"}, DecodeRenderTexture);

} // namespace
} // namespace Engine

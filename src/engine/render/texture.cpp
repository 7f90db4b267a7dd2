/*
 * Loads pictures and render targets, and keeps a picture from a file in its encoded form until its
 * pixels are wanted. Pixels decodes on demand, ReleasePixels drops the result while the file is
 * still held, and EditPixels gives up the file for good.
 */
#include "engine/render/texture.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> DecodePicture(const AssetSource& source) {
    const std::string file = source.ReadBytes();
    return std::make_shared<Texture>(std::vector<std::uint8_t>(file.begin(), file.end()),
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

Texture::Texture(std::span<const std::uint8_t> file, Sampling sampling)
    : m_file(file.begin(), file.end()), m_sampling(sampling) {
    // Its pixels would take far more memory than the file, and a scene's loaders read many at once.
    const glm::ivec2 size = Image::Check(file);
    // Width and Height answer from these while nothing is decoded.
    m_fileWidth = size.x;
    m_fileHeight = size.y;
}

const Image& Texture::Pixels() const {
    return m_image ? *m_image : m_image.emplace(Image::Decode(m_file));
}

void Texture::ReleasePixels() const {
    if (CanDecodeAgain()) {
        m_image.reset();
    }
}

Image& Texture::EditPixels() {
    // Must come before the file is dropped, since decoding reads from it. With the file gone,
    // ReleasePixels leaves the edited pixels alone.
    Pixels();
    m_file = {};
    ++m_revision;
    return *m_image;
}

} // namespace Engine

/*
 * Builds one material for each in the file, in the same order, so that the file's indices fit the
 * result. ImportSurface derives the settings from the standard properties, then the base colour
 * texture is set through a cache that lives for one import, and the extras are applied last, so
 * they can override what the standard properties gave.
 */
#include <algorithm>
#include <map>

#include "engine/render/gltf/import.h"

namespace Engine::Gltf {
namespace {

Color ToColor(const Vector4& channels) {
    return {channels.r, channels.g, channels.b, channels.a};
}

Color ReadColor(const tinygltf::Value& list) {
    Require(list.ArrayLen() == 3 || list.ArrayLen() == 4, "a colour of three or four numbers");
    // Starting from ones makes a colour of three numbers opaque: [1, 0.5, 0] becomes (1, 0.5, 0,
    // 1). No conversion from linear takes place here.
    Vector4 channels(1);
    for (int channel = 0; channel < static_cast<int>(list.ArrayLen()); ++channel) {
        channels[channel] = static_cast<float>(list.Get(channel).GetNumberAsDouble());
    }
    return ToColor(channels);
}

/// Whatever else a tool has left among the extras is passed over.
void ApplyExtra(const std::string& key, const tinygltf::Value& value, Material& material) {
    Surface& surface = material.Settings();
    // The named settings come before the general number case, which would otherwise store an
    // integer queue as a float property.
    if (key == "fog" && value.IsBool()) {
        surface.fog = value.Get<bool>();
    } else if (key == "queue" && value.IsInt()) {
        surface.queue = value.Get<int>();
    } else if (key == "blend" && value.IsString()) {
        // An unknown blend name keeps the mode that alphaMode gave.
        surface.blend = ParseEnum<Blend>(value.Get<std::string>()).value_or(surface.blend);
    } else if (value.IsNumber()) {
        // Arrays count as colours only under a key with a leading underscore, as ReadColor throws
        // on other lengths and an unrelated array would stop the import.
        material.SetFloat(key, static_cast<float>(value.GetNumberAsDouble()));
    } else if (key.starts_with('_') && value.IsArray()) {
        material.SetColor(key, ReadColor(value));
    }
}

Surface ImportSurface(const tinygltf::Material& source) {
    const std::vector<double>& factor = source.pbrMetallicRoughness.baseColorFactor;
    Require(factor.size() == 4, "a base colour of four numbers");
    Surface surface;
    surface.shader = source.extensions.contains("KHR_materials_unlit") ? Shader::Unlit : Shader::Toon;
    surface.blend = source.alphaMode == "BLEND" ? Blend::Transparent : Blend::Opaque;
    // A masked material stays opaque in its blend mode and is told apart by its cutoff, which is 0
    // for the other modes.
    surface.cutoff = source.alphaMode == "MASK" ? static_cast<float>(source.alphaCutoff) : 0;
    surface.cull = source.doubleSided ? Cull::None : Cull::Back;
    surface.color = ToColor(ToShownColor(Vector4(factor[0], factor[1], factor[2], factor[3])));
    return surface;
}

/// Decodes each picture once, however many materials use it.
class Textures {
public:
    explicit Textures(const Document& document) : m_document(document) {}

    std::shared_ptr<Texture> Get(int index) {
        const tinygltf::Model& model = m_document.Model();
        const tinygltf::Texture& source = At(model.textures, index, "texture");
        const bool repeat = source.sampler == Document::NONE ||
                            At(model.samplers, source.sampler, "sampler").wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
        // The wrap mode is part of the key because it is given to the texture when it is made:
        // picture 2 used both repeated and clamped has the entries {2, true} and {2, false}. A new
        // entry starts as null and is filled below.
        std::shared_ptr<Texture>& texture = m_decoded[{source.source, repeat}];
        if (!texture) {
            texture = std::make_shared<Texture>(m_document.ImageFile(source.source),
                                                Texture::Sampling{.mipmaps = true, .repeat = repeat});
        }
        return texture;
    }

private:
    const Document& m_document;
    std::map<std::pair<int, bool>, std::shared_ptr<Texture>> m_decoded;
};

} // namespace

std::vector<std::shared_ptr<Material>> ImportMaterials(const Document& document) {
    Textures textures(document);
    std::vector<std::shared_ptr<Material>> materials;
    for (const tinygltf::Material& source : document.Model().materials) {
        // The reference is to the material and not to the vector's element.
        Material& material = *materials.emplace_back(std::make_shared<Material>(ImportSurface(source), source.name));
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture != Document::NONE) {
            material.SetMainTexture(textures.Get(texture));
        }
        for (const std::string& key : source.extras.Keys()) {
            ApplyExtra(key, source.extras.Get(key), material);
        }
    }
    return materials;
}

} // namespace Engine::Gltf

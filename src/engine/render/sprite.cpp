/*
 * Makes sprites from two kinds of file: a settings file goes through Sprite::Read, and a bare
 * picture gets the default layout. Both end in a Sprite that holds a texture.
 */
#include "engine/render/sprite.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> DecodeSettings(const AssetSource& source) {
    return Sprite::Read(source.ReadYaml(), FieldContext(source.store));
}

std::shared_ptr<Asset> DecodePicture(const AssetSource& source) {
    // The same address is loaded again as a Texture, which becomes the sprite's picture.
    return std::make_shared<Sprite>(source.store.Load<Texture>(source.address));
}

// In this order, so that settings beside a picture of the same name apply to it.
const AssetRegistration<Sprite> SETTINGS({".yaml"}, DecodeSettings);
const AssetRegistration<Sprite> PICTURES({".png"}, DecodePicture);

} // namespace

std::shared_ptr<Sprite> Sprite::Read(const Node& settings, const FieldContext& context) {
    std::shared_ptr<Texture> texture;
    Layout layout;
    Fields fields;
    fields("texture", texture)("pivot", layout.pivot)("border", layout.border)("pixelsPerUnit", layout.pixelsPerUnit);
    fields.Read(settings, context);
    if (!texture) {
        settings["texture"].Expected("the address of a picture");
    }
    // Sprite::Size divides by this: 200 pixels at 100 a unit are 2 units wide.
    if (layout.pixelsPerUnit <= 0) {
        settings["pixelsPerUnit"].Expected("a number above 0");
    }
    return std::make_shared<Sprite>(std::move(texture), layout);
}

} // namespace Engine

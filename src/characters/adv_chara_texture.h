/*
 * Plain data that ties textures to lighting types. A stage has one general type and a list of
 * exceptions by character, and a caller asks for the exception first and falls back on the general
 * type when there is none.
 */
#pragma once

#include <algorithm>

#include "data/definitions/game_define.h"
#include "engine/assets/fields.h"
#include "engine/render/texture.h"

namespace Halvern {

/// A character's main texture for one kind of lighting.
struct AdvCharaTextureData {
    ENGINE_NESTED_ENUM(TextureType, Normal, Night, Room, Mono, Blood, MAX);

    void Describe(Engine::Fields& fields) { fields("Texture", Texture)("Type", Type); }

    // May be null, in which case AdvCharaModel::SetTexture keeps the texture worn so far.
    std::shared_ptr<Engine::Texture> Texture;
    TextureType Type = TextureType::Normal;
};

/// Which textures the characters wear on a stage.
struct AdvCharaTextureSettings {
    struct UniqueSetting {
        void Describe(Engine::Fields& fields) { fields("Chara", Chara)("Type", Type); }

        CharaID Chara = CharaID::BELCOTE;
        AdvCharaTextureData::TextureType Type = AdvCharaTextureData::TextureType::Normal;
    };

    void Describe(Engine::Fields& fields) { fields("CharaTextureType", CharaTextureType)("Exceptions", Exceptions); }

    /// The first for that character, or null.
    const UniqueSetting* FindExceptionSettings(CharaID chara) const {
        const auto found = std::ranges::find(Exceptions, chara, &UniqueSetting::Chara);
        // Points into the vector, so it must not be kept across a change to Exceptions.
        return found == Exceptions.end() ? nullptr : &*found;
    }
    // True even if the exception names the same type as CharaTextureType.
    bool IsInException(CharaID chara) const { return FindExceptionSettings(chara) != nullptr; }

    AdvCharaTextureData::TextureType CharaTextureType = AdvCharaTextureData::TextureType::Normal;
    std::vector<UniqueSetting> Exceptions;
};

} // namespace Halvern

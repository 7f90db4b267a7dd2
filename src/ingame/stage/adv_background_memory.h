#pragma once

#include "characters/memory/spotlight_types.h"
#include "ingame/stage/adv_background.h"

namespace Engine {
class Renderer;
}

namespace Halvern {

/// The stage of memory mode, whose spotlight tells the time of day.
class AdvBackgroundMemory : public AdvBackground {
public:
    using SpotlightTypes = Halvern::SpotlightTypes;

    struct TextureData {
        void Describe(Engine::Fields& fields) { fields("Texture", Texture)("Type", Type); }

        std::shared_ptr<Engine::Texture> Texture;
        SpotlightTypes Type = SpotlightTypes::Day;
    };

    void Describe(Engine::Fields& fields) override;
    /// Does nothing for a type without a texture.
    void SetSpotlightType(SpotlightTypes type) const;

private:
    Ref<Engine::Renderer> m_spotLight;
    std::vector<TextureData> m_spotLightTextures;
};

} // namespace Halvern

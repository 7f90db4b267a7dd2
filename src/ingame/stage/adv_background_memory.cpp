/*
 * Adds to the stage root a spotlight whose main texture is looked up in a table by type.
 */
#include "ingame/stage/adv_background_memory.h"

#include "engine/render/renderer.h"

namespace Halvern {

ENGINE_COMPONENT(AdvBackgroundMemory);

void AdvBackgroundMemory::Describe(Engine::Fields& fields) {
    AdvBackground::Describe(fields);
    fields("m_spotLight", m_spotLight)("m_spotLightTextures", m_spotLightTextures);
}

void AdvBackgroundMemory::SetSpotlightType(SpotlightTypes type) const {
    // The first entry of a type wins; later duplicates are never reached.
    const auto entry = std::ranges::find(m_spotLightTextures, type, &TextureData::Type);
    // OwnMaterial is asked for only on a renderer that already has a shared material.
    if (entry != m_spotLightTextures.end() && m_spotLight && m_spotLight->SharedMaterial()) {
        m_spotLight->OwnMaterial()->SetMainTexture(entry->Texture);
    }
}

} // namespace Halvern

#pragma once

#include "characters/adv_chara_texture.h"
#include "data/definitions/game_define.h"

namespace Engine {
class MeshRenderer;
}

namespace Halvern {

class AdvChara;

/// The places of a stage on which characters stand: one slot for each child of its object, in order. A slot's first
/// mesh is its marker, which never shows while somebody stands there. A slot index out of range throws.
class GalleryCharaLocator : public Engine::Component {
public:
    static constexpr int NO_SLOT = -1;

    /// Builds the slots, unless the first run or an earlier call has.
    void Initialize();

    /// Each answers the first such slot, or `NO_SLOT`.
    int FindEmptySlot() const;
    int FindLocatorIndex(CharaID id) const;
    int FindLocatorIndex(const AdvChara& chara) const;

    /// On a full stage this is logged, and the character stays where it is.
    void InsertCharaToEmptySlot(AdvChara& chara);
    void InsertCharaToSlot(AdvChara& chara, int slotIndex);
    void RemoveChara(CharaID id);
    void RemoveCharaAtSlotIndex(int slotIndex);

    void SetMarkerState(bool isVisible) const;

private:
    struct SlotData {
        bool IsEmpty() const { return !Chara; }
        void ShowMarker(bool isVisible) const;

        Ref<GameObject> Locator;
        Ref<Engine::MeshRenderer> Marker;
        Ref<AdvChara> Chara;
    };

    void Start() override { Initialize(); }

    int FindSlot(const std::function<bool(const SlotData&)>& matches) const;

    std::vector<SlotData> m_locatorDatas;
    bool m_isInitialized = false;
};

/// The root of a gallery stage: where the player and the characters stand, and which textures suit its light.
class GalleryBackground : public Engine::Component {
public:
    using TextureType = AdvCharaTextureData::TextureType;

    void Describe(Engine::Fields& fields) override;

    /// Its local pose is that of the player's eyes.
    const Ref<GameObject>& CameraLocator() const { return m_cameraLocator; }
    const Ref<GalleryCharaLocator>& CharaLocator() const { return m_charaLocator; }
    TextureType CharaTextureType() const { return m_charaTextureType; }

private:
    Ref<GameObject> m_cameraLocator;
    Ref<GalleryCharaLocator> m_charaLocator;
    TextureType m_charaTextureType = TextureType::Normal;
};

/// Only marks a stage's camera locator.
class GalleryCameraLocator : public Engine::Component {};

} // namespace Halvern

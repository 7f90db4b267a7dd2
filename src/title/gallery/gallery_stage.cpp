/*
 * Keeps the slots of a stage and who stands on each. The slots are built once from the child
 * objects, and every search goes through `FindSlot`, which gives the lowest matching index.
 * Seating copies a slot's pose to the figure and records it there; removal clears only the record,
 * so the figure itself stays where it is.
 */
#include "title/gallery/gallery_stage.h"

#include <algorithm>

#include "characters/adv_chara.h"
#include "engine/render/mesh_renderer.h"

namespace Halvern {

ENGINE_COMPONENT(GalleryCharaLocator);
ENGINE_COMPONENT(GalleryBackground);
ENGINE_COMPONENT(GalleryCameraLocator);

void GalleryCharaLocator::SlotData::ShowMarker(bool isVisible) const {
    if (Marker) {
        // A request to show is overruled by an occupant, so callers may switch all markers at
        // once.
        Marker->SetEnabled(isVisible && IsEmpty());
    }
}

void GalleryCharaLocator::Initialize() {
    // `exchange` hands back the old value, false only the first time. A second pass would append
    // the children again and turn three slots into six.
    if (std::exchange(m_isInitialized, true)) {
        return;
    }
    for (const std::unique_ptr<GameObject>& place : Object().Children()) {
        m_locatorDatas.push_back({*place, place->GetComponentInChildren<Engine::MeshRenderer>(), nullptr});
    }
}

int GalleryCharaLocator::FindSlot(const std::function<bool(const SlotData&)>& matches) const {
    const auto found = std::ranges::find_if(m_locatorDatas, matches);
    return found != m_locatorDatas.end() ? static_cast<int>(found - m_locatorDatas.begin()) : NO_SLOT;
}

int GalleryCharaLocator::FindEmptySlot() const {
    return FindSlot(&SlotData::IsEmpty);
}

int GalleryCharaLocator::FindLocatorIndex(CharaID id) const {
    // The first test passes over empty slots, which have no ID to ask for.
    return FindSlot([id](const SlotData& slot) { return slot.Chara && slot.Chara->ID() == id; });
}

int GalleryCharaLocator::FindLocatorIndex(const AdvChara& chara) const {
    return FindLocatorIndex(chara.ID());
}

void GalleryCharaLocator::InsertCharaToEmptySlot(AdvChara& chara) {
    if (const int slotIndex = FindEmptySlot(); slotIndex != NO_SLOT) {
        InsertCharaToSlot(chara, slotIndex);
    } else {
        Log::Info("空きスロットがありません！");
    }
}

void GalleryCharaLocator::InsertCharaToSlot(AdvChara& chara, int slotIndex) {
    // A bad index throws here, before the character has been touched. An occupied slot is not
    // refused: the newcomer takes over the record.
    SlotData& slot = m_locatorDatas.at(slotIndex);
    chara.DisableLookAt();
    // The pose is copied once; the figure does not become a child of the slot and would not follow
    // it.
    chara.Transform()->SetPosition(slot.Locator->Position());
    chara.Transform()->SetRotation(slot.Locator->Rotation());
    slot.Chara = chara;
    slot.ShowMarker(false);
}

void GalleryCharaLocator::RemoveChara(CharaID id) {
    if (const int slotIndex = FindLocatorIndex(id); slotIndex != NO_SLOT) {
        RemoveCharaAtSlotIndex(slotIndex);
    }
}

void GalleryCharaLocator::RemoveCharaAtSlotIndex(int slotIndex) {
    SlotData& slot = m_locatorDatas.at(slotIndex);
    // Must come before the marker is shown, since `ShowMarker` keeps it hidden for a slot that is
    // taken.
    slot.Chara = nullptr;
    slot.ShowMarker(true);
}

void GalleryCharaLocator::SetMarkerState(bool isVisible) const {
    for (const SlotData& slot : m_locatorDatas) {
        slot.ShowMarker(isVisible);
    }
}

void GalleryBackground::Describe(Engine::Fields& fields) {
    fields("m_cameraLocator", m_cameraLocator)("m_charaLocator", m_charaLocator);
    fields("m_charaTextureType", m_charaTextureType);
}

} // namespace Halvern

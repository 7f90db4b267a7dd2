/*
 * Shows and hides characters by switching the registry's own figures on and off, while
 * `m_visibleCharas` records who is shown and in what order. That list outlives a stage, but the
 * locator does not: it is null from `OnUnloadScene` until `OnSceneLoaded`. Whoever is shown in
 * between is switched on and listed at once, and gets a slot when the next stage seats the whole
 * list.
 */
#include "title/gallery/gallery_chara_controller.h"

#include <algorithm>

#include "characters/characters_manager.h"
#include "title/gallery/gallery_stage.h"

namespace Halvern {
namespace {

/// Empty, after an error, for one who is not in the registry.
Ref<AdvChara> RequireChara(CharaID id) {
    Ref<AdvChara> chara = CharactersManager::Instance()->GetChara(id);
    if (!chara) {
        Log::Error("キャラが存在しません:キャラ{0}", id);
    }
    return chara;
}

} // namespace

bool GalleryCharaController::IsCharaVisible(CharaID chara) const {
    return std::ranges::count(m_visibleCharas, chara) > 0;
}

void GalleryCharaController::ShowChara(CharaID chara) {
    if (IsCharaVisible(chara)) {
        Log::Info("キャラは既に表示中です:キャラ{0}", chara);
    } else if (const Ref<AdvChara> figure = RequireChara(chara)) {
        figure->SetEnable(true);
        figure->ApplySafetySettings();
        figure->Model()->SetModelAlpha(1);
        if (m_charaLocator) {
            m_charaLocator->InsertCharaToEmptySlot(*figure);
        }
        m_visibleCharas.push_back(chara);
    }
}

void GalleryCharaController::HideChara(CharaID chara) {
    if (!IsCharaVisible(chara)) {
        Log::Info("キャラは非表示中です:キャラ{0}", chara);
    } else if (const Ref<AdvChara> figure = RequireChara(chara)) {
        figure->SetEnable(false);
        if (m_charaLocator) {
            m_charaLocator->RemoveChara(chara);
        }
        std::erase(m_visibleCharas, chara);
    }
}

// Goes to the registry and not to the list, so one who is hidden is also given the motion; an
// unknown ID passes without a log.
void GalleryCharaController::SetCharaMotion(CharaID chara, int motionId) {
    if (const Ref<AdvChara> figure = CharactersManager::Instance()->GetChara(chara)) {
        figure->Model()->PlayAnimation(motionId, false, true);
    }
}

void GalleryCharaController::SetCharaMotionAllChara(int motionId) const {
    for (const CharaID chara : m_visibleCharas) {
        SetCharaMotion(chara, motionId);
    }
}

void GalleryCharaController::OnSceneLoaded(const GalleryBackground& background) {
    CharactersManager::Instance()->SetCharaTextures(background.CharaTextureType());
    m_charaLocator = background.CharaLocator();
    // The stage's own first run may not have come yet, and without slots nobody could be seated.
    m_charaLocator->Initialize();
    m_charaLocator->SetMarkerState(m_areMarkersVisible);
    // With two shown and three slots, the first takes slot 0, the second slot 1, and only slot 2
    // can still show its marker.
    for (const CharaID chara : m_visibleCharas) {
        if (const Ref<AdvChara> figure = RequireChara(chara)) {
            m_charaLocator->InsertCharaToEmptySlot(*figure);
        }
    }
}

void GalleryCharaController::SetMarkerState(bool isVisible) {
    m_areMarkersVisible = isVisible;
    if (m_charaLocator) {
        m_charaLocator->SetMarkerState(isVisible);
    }
}

} // namespace Halvern

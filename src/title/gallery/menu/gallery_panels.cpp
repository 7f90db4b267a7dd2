/*
 * Keeps the chosen character for the gallery's panels and handles the panel that returns to the
 * title. A character button calls `OpenEdit` on a panel, and a deeper panel copies the choice from
 * its parent through `OpenSubCommand`. Motion buttons and `RotateChara` then work on that choice
 * until `ReturnToChara` clears it.
 */
#include "title/gallery/menu/gallery_panels.h"

#include "characters/characters_manager.h"
#include "core/app/master_manager.h"
#include "data/local_data.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "ingame/menu/widgets/multi_page.h"
#include "title/gallery/gallery_player.h"

namespace Halvern {
namespace {

// The turn for one call of `RotateChara`: 24 calls make a full circle.
constexpr float TURN_STEP_DEGREES = 15;

} // namespace

ENGINE_COMPONENT(UIGalleryMultiUISwitching);
ENGINE_COMPONENT(UIGallerySubmenuAdd);
ENGINE_COMPONENT(UIGallerySubmenuCharaEdit);
ENGINE_COMPONENT(UIGallerySubMenuTitle);

void UIGalleryMultiUISwitching::Describe(Engine::Fields& fields) {
    fields("_canvasGroup", _canvasGroup)("_multiPageContent", _multiPageContent);
}

void UIGalleryMultiUISwitching::SetMultiUIVisible(bool flag) const {
    // Alpha alone would leave an unseen page catching the pointer, so interaction and raycasts are
    // switched along with it.
    _canvasGroup->SetAlpha(flag ? 1 : 0);
    _canvasGroup->SetInteractable(flag);
    _canvasGroup->SetBlocksRaycasts(flag);
    _multiPageContent->SetIsActive(flag);
}

void UIGallerySubmenuAdd::Describe(Engine::Fields& fields) {
    SubMenuBase::Describe(fields);
    fields("m_charaRoot", m_charaRoot)("_multiUIGroup", _multiUIGroup);
    fields("_parentSubMenu", _parentSubMenu)("_parentMenuMode", _parentMenuMode);
}

void UIGallerySubmenuAdd::DescribeActions(Engine::Actions& actions) {
    SubMenuBase::DescribeActions(actions);
    actions("OpenSubCommand", &UIGallerySubmenuAdd::OpenSubCommand)("RotateChara", &UIGallerySubmenuAdd::RotateChara);
    actions("ReturnToChara", &UIGallerySubmenuAdd::ReturnToChara);
}

void UIGallerySubmenuAdd::OpenEdit(CharaID chara) {
    // The ID and the figure are set together here and cleared together in `ReturnToChara`, so they
    // must not be changed separately.
    m_selectedChara = chara;
    m_chara = CharactersManager::Instance()->GetChara(chara);
}

void UIGallerySubmenuAdd::OpenSubCommand() {
    if (_parentSubMenu) {
        OpenEdit(_parentSubMenu->SelectedChara());
    }
}

void UIGallerySubmenuAdd::ReturnToChara() {
    m_selectedChara = CharaID::NONE;
    m_chara = nullptr;
    if (m_charaRoot) {
        m_charaRoot->SetActive(true);
    }
}

void UIGallerySubmenuAdd::RotateChara() {
    if (m_chara) {
        GameObject& figure = *m_chara->Transform();
        // Multiplying on the right turns the figure about its own upright axis, on top of the
        // rotation it already has.
        figure.SetLocalRotation(figure.LocalRotation() * Engine::FromEuler(0, TURN_STEP_DEGREES, 0));
    }
}

void UIGallerySubmenuAdd::SetVisibleSubMenu(bool flag) const {
    if (_multiUIGroup) {
        _multiUIGroup->SetMultiUIVisible(flag);
    }
}

void UIGallerySubmenuAdd::SubmenuAwake() {
    ReturnToChara();
    SetVisibleSubMenu(true);
}

void UIGallerySubmenuAdd::MakeBaseSubscribes() {
    UpdateObserbable().Subscribe(*this, [this, animator = GetComponent<Engine::Animator>()] {
        // `IsAnimating` keeps the steps coming once the component is disabled, so that a running
        // animation can still finish. An inactive hierarchy stops them.
        if ((IsEnabled() || IsAnimating()) && Object().IsActiveInHierarchy()) {
            animator->Step(Engine::Time::Delta());
        }
    });
}

void UIGallerySubmenuAdd::OnCloseMenu() {
    // A panel without a list root keeps its choice when the menu closes. `ReturnToChara` tests the
    // root again because it is also called from `SubmenuAwake` and as a scene action.
    if (m_charaRoot) {
        ReturnToChara();
    }
}

void UIGallerySubMenuTitle::Describe(Engine::Fields& fields) {
    SubMenuTitle::Describe(fields);
    fields("_GalleryPlayer", _GalleryPlayer);
}

void UIGallerySubMenuTitle::OnDecide(bool decide) {
    if (!decide) {
        BackToHome();
        return;
    }
    // The character is set to `NONE` before the save is asked for, and the current scene is handed
    // over as a number before the menu closes.
    LocalData::Instance()->ChangeCharacter(CharaID::NONE);
    MasterManager::Instance()->AutoSave();
    MasterManager::Instance()->ReturnTitleFromGallery(Engine::ToInt(_GalleryPlayer->CurrentScene()));
    CloseMenu();
}

} // namespace Halvern

/*
 * Runs the small panels that ask one question or show one picture. The skip and title panels put a
 * yes-or-no question as soon as they open; No goes back to the menu's home, and Yes starts the
 * action and then closes the menu. The help panel picks its picture on opening.
 */
#include "ingame/menu/panels/small_panels.h"

#include "core/app/master_manager.h"
#include "data/local_data.h"
#include "data/localize/localize_manager.h"
#include "foundation/utility/platform_utility.h"
#include "ingame/stage/in_game_manager.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {

ENGINE_COMPONENT(SubMenuSkip);
ENGINE_COMPONENT(SubMenuTitle);
ENGINE_COMPONENT(SubMenuHelp);
ENGINE_COMPONENT(SubMenuNote);

void SubMenuSkip::Describe(Engine::Fields& fields) {
    SubMenuBase::Describe(fields);
    fields("_keyConfirmText", _keyConfirmText);
}

void SubMenuSkip::OnOpenMenu() {
    OpenConfirm(LocalizeManager::Instance()->GetLocalizeString(_keyConfirmText), [this](bool yes) { OnDecide(yes); });
}

void SubMenuSkip::OnDecide(bool decide) {
    if (!decide) {
        BackToHome();
        return;
    }
    InGameManager::Timeline()->StartHardSkip();
    CloseMenu();
}

void SubMenuTitle::Describe(Engine::Fields& fields) {
    SubMenuBase::Describe(fields);
    fields("_keyConfirmText", _keyConfirmText)("_keyConfirmTextInGame", _keyConfirmTextInGame);
}

void SubMenuTitle::OnOpenMenu() {
    const std::string& key = MasterManager::Instance()->IsInGame() ? _keyConfirmTextInGame : _keyConfirmText;
    // OnDecide is virtual here, so a derived panel can keep the question and change what the
    // answer does.
    OpenConfirm(LocalizeManager::Instance()->GetLocalizeString(key), [this](bool yes) { OnDecide(yes); });
}

void SubMenuTitle::OnDecide(bool decide) {
    if (!decide) {
        BackToHome();
        return;
    }
    // The character is reset first, so whatever the autosave reads from LocalData already has
    // CharaID::NONE. The save is also asked for before the exit begins.
    LocalData::Instance()->ChangeCharacter(CharaID::NONE);
    MasterManager::Instance()->AutoSave();
    MasterManager::Instance()->ExitInGameWithFade();
    CloseMenu();
}

void SubMenuHelp::Describe(Engine::Fields& fields) {
    SubMenuBase::Describe(fields);
    fields("_targetImage", _targetImage)("_squareObject", _squareObject)("_keyPrefix", _keyPrefix);
}

void SubMenuHelp::OnOpenMenu() {
    if (_squareObject) {
        _squareObject->SetActive(false);
    }
    // The picture is chosen at each opening, so a change of input device shows the next time the
    // panel opens.
    const std::string key = _keyPrefix + Engine::EnumName(Brannock::InputIconTypeUtility::ToIconType());
    _targetImage->SetSprite(LocalizeManager::Instance()->GetLocalizeSprite(key));
}

void SubMenuHelp::OnCloseMenu() {
    if (_squareObject) {
        _squareObject->SetActive(true);
    }
}

} // namespace Halvern

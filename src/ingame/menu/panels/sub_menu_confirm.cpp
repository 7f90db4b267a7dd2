/*
 * Puts a question to the player and passes the answer to the callback that came with it. Both
 * buttons and Back end in `OnChoose`, which runs the callback, hides the dialog and sounds the
 * choice. While the dialog is up it suppresses the normal key selection, moves between Yes and No
 * itself, and hands the focus back on closing.
 */
#include "ingame/menu/panels/sub_menu_confirm.h"

#include "engine/ui/label.h"
#include "ingame/menu/menu_platform.h"

namespace Halvern {

ENGINE_COMPONENT(SubMenuConfirm);

void SubMenuConfirm::Describe(Engine::Fields& fields) {
    SubMenuBase::Describe(fields);
    fields("_textComponent", _textComponent)("_buttonYes", _buttonYes)("_buttonNo", _buttonNo);
    fields("backgroundObject", backgroundObject)("buttonToSelect", buttonToSelect);
}

void SubMenuConfirm::SetParam(const ConfirmParam& param) {
    _textComponent->SetText(param.Message);
    _onDecide = param.OnDecide;
}

void SubMenuConfirm::OnChoose(bool isOk) {
    // Taken out of the field before the call, so that a second answer finds nothing to run, and
    // closing, which clears the field, cannot destroy a callback still at work.
    if (const std::function<void(bool)> onDecide = std::exchange(_onDecide, {})) {
        onDecide(isOk);
    }
    SetVisible(false);
    PlaySe(isOk ? &ISoundableMenu::PlaySeDecide : &ISoundableMenu::PlaySeCancel);
}

bool SubMenuConfirm::OnCancelButton() {
    if (IsAnimating()) {
        return false;
    }
    OnChoose(false);
    return true;
}

void SubMenuConfirm::SubmenuStart() {
    _buttonYes->ClickObservable().Subscribe(*this, [this] { OnChoose(true); });
    _buttonNo->ClickObservable().Subscribe(*this, [this] { OnChoose(false); });
    _buttonYes->AcceptedForcusObservable().Merge(_buttonNo->AcceptedForcusObservable()).Subscribe(*this, [this] {
        PlaySe(&ISoundableMenu::PlaySeSelect);
    });
}

void SubMenuConfirm::OnFinishOpenAnim() {
    MenuPlatform::Select(_buttonNo->ButtonComponent());
    SubMenuBase::OnFinishOpenAnim();
}

void SubMenuConfirm::OnSetVisible(bool visible) {
    if (visible) {
        lastSelectbutton = MenuPlatform::CurrentButton();
    }
}

void SubMenuConfirm::OnOpenMenu() {
    backgroundObject->SetActive(!IsChapterEnd);
    MenuPlatform::SuppressKeySelection(true);
    // `SetVisible` clears this just before it calls here, so it has to be set on every opening.
    EnableSelectSE = true;
}

void SubMenuConfirm::OnCloseMenu() {
    IsChapterEnd = false;
    _onDecide = {};
    backgroundObject->SetActive(false);
    MenuPlatform::SuppressKeySelection(false);
    if (lastSelectbutton) {
        MenuPlatform::Select(lastSelectbutton->Name() == "DummyButton" ? buttonToSelect : lastSelectbutton);
    }
}

void SubMenuConfirm::Update() {
    // The focus is tracked only until the dialog takes over the keys; later, Yes or No would
    // replace the button to return to.
    if (!IsVisible() || !MenuPlatform::IsKeySelectionSuppressed()) {
        lastSelectbutton = MenuPlatform::CurrentButton();
    } else if (MenuPlatform::WasPressed(MenuPlatform::Buttons::Left)) {
        MenuPlatform::Select(_buttonYes->ButtonComponent());
    } else if (MenuPlatform::WasPressed(MenuPlatform::Buttons::Right)) {
        MenuPlatform::Select(_buttonNo->ButtonComponent());
    }
}

} // namespace Halvern

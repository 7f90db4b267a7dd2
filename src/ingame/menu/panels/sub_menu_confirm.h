#pragma once

#include "ingame/menu/sub_menu_base.h"

namespace Halvern {

/// The yes/no dialog, with No preselected. Its menu shows it and then gives it a question; an answer hides it again.
class SubMenuConfirm : public SubMenuBase {
public:
    void Describe(Engine::Fields& fields) override;

    void SetParam(const ConfirmParam& param);
    void OnChoose(bool isOk);
    /// Answers No, unless the dialog is animating.
    bool OnCancelButton() override;

    /// The next question comes without the backdrop. Cleared as the dialog closes.
    bool IsChapterEnd = false;

protected:
    // An override of any of these calls its base.
    void SubmenuStart() override;
    void OnFinishOpenAnim() override;
    void OnSetVisible(bool visible) override;
    void OnOpenMenu() override;
    void OnCloseMenu() override;
    void Update() override;

private:
    Ref<Engine::Label> _textComponent;
    Ref<MenuButtonFloater> _buttonYes;
    Ref<MenuButtonFloater> _buttonNo;
    Ref<GameObject> backgroundObject;
    /// Selected afterwards when the pointer was parked on the dummy button before.
    Ref<Engine::Button> buttonToSelect;

    Ref<Engine::Button> lastSelectbutton;
    std::function<void(bool)> _onDecide;
};

} // namespace Halvern

#pragma once

#include "data/definitions/game_define.h"
#include "data/definitions/game_flags.h"
#include "data/definitions/scene_define.h"
#include "foundation/color_define.h"
#include "ingame/menu/menu_manager_base.h"

namespace Halvern {

class GalleryPlayer;
class GalleryUnlockChecker;
class UIGalleryMenuButton;
class UIGallerySubMenu;

/// The gallery's menu, in the gallery's scene: a home row of buttons and a panel for each mode, laid over the stage.
/// It opens and closes, goes back, plays the sounds, and does on the stage what its buttons ask.
///
/// The component is enabled only from an opening until the closing animation has ended.
class UIGalleryMainMenu : public MenuManagerBase<Engine::Component> {
public:
    UIGalleryMainMenu() : MenuManagerBase(ColorDefine::TransparentBlack) {}

    /// From `Home` on they index the panels. Those after `SUBMENUS` are reached through a character, not from home.
    ENGINE_NESTED_ENUM(MenuMode, Closed = -2, Blank = -1, Home = 0, AddChara, RemoveChara, Background, HideUI, Title,
                       SUBMENUS, CharaMotion, CharaFacial, CharaEdit, MAX);

    void Describe(Engine::Fields& fields) override;
    /// After the panels and their buttons, which it goes on to deactivate.
    int ExecutionOrder() const override { return 10; }

    MenuMode Mode() const { return m_mode; }
    /// The mode that a request for `Home` opens.
    MenuMode FixedMode() const { return m_fixedMode; }
    bool IsRootMenu() const override { return m_mode == MenuMode::Home; }
    /// The application has not been busy for a while.
    bool IsMenuAvailable() const;
    /// Back has been pressed at some time.
    bool IsPlessingButton() const { return m_isPlessingButton; }

    /// `Home` is refused while the menu is not available. Any other mode opens unchecked, and Back then closes it.
    void OpenMenu(MenuMode initialMode);
    /// With the button that was pressed this goes one level deeper, and without one it comes one back.
    void SetMenuMode(MenuMode mode, const UIGalleryMenuButton* button);
    /// Shows the mode that is set.
    void OnChangeMode(const UIGalleryMenuButton* button);
    /// Closes the menu if it was opened at a panel.
    void BackToHome() override;
    void OnPressBackButton() { OnPressBackButton(true); }
    void OnPressHardwareBackButton() { OnPressBackButton(); }
    /// Whether the current panel lets Back leave it.
    bool OnCancelSubMenu();
    void OpenConfirm(std::string text, std::function<void(bool)> onDecide);

    /// Only the modes from `Home` to `CharaMotion` can be marked; any other is ignored.
    bool GetProhibitions(MenuMode target) const;
    void SetProhibitions(MenuMode target, bool flag);

    // What the buttons ask of the stage.
    void SetCharaActive(CharaID chara, bool isActive);
    /// False only for adding somebody to a stage that is full without them.
    bool CanCharaVisible(CharaID chara, bool isAddChara) const;
    bool CheckVisibleChara(CharaID chara) const;
    void SetCharaMotion(CharaID chara, int motionId);
    void ChangeScene(SceneDefine next);
    bool IsUnlockContent(GameFlags flag) const;

private:
    void Awake() override;
    void Start() override;

    SubMenuSet& SubMenus() const override;
    void OnUpdateAnimation() override;
    void OnToggledMenu(bool isOpen) override;
    void OnPressBackButton(bool isDeviceBackButton) override;
    void ReturnFromSubMenu(bool isDeviceBackButton) override;
    void SetModeClosed() override { m_mode = MenuMode::Closed; }
    void ResetProhibitions() override;
    /// The stage's slot markers show while the menu is open.
    void SetOpen(bool isOpen) override;

    void OpenHomeMenu();
    void OpenSubMenu(const UIGalleryMenuButton* button);

    Ref<GalleryPlayer> m_player;
    Ref<GalleryUnlockChecker> _unlockChecker;

    Ref<UIGallerySubMenu> _subMenuManager;
    MenuMode m_mode = MenuMode::Closed;
    MenuMode m_fixedMode = MenuMode::Home;
    bool m_isPlessingButton = false;
};

using GalleryMenuMode = UIGalleryMainMenu::MenuMode;

} // namespace Halvern

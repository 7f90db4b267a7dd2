#pragma once

#include <bitset>

#include "data/definitions/game_define.h"
#include "data/definitions/game_flags.h"
#include "data/definitions/scene_define.h"
#include "ingame/menu/system_sound_menu.h"

namespace Engine {
class Animator;
class Canvas;
class GraphicRaycaster;
} // namespace Engine

namespace Halvern {

class GalleryPlayer;
class GalleryUnlockChecker;
class MainMenuPositioner;
class MenuButtonFloater;
class MenuClock;
class UIFader;
class UIGalleryMenuButton;
class UIGallerySubMenu;

/// The gallery's menu, in the gallery's scene: a home row of buttons and a panel for each mode, laid over the stage.
/// It opens and closes, goes back, plays the sounds, and does on the stage what its buttons ask.
///
/// The component is enabled only from an opening until the closing animation has ended.
class UIGalleryMainMenu : public Engine::Component, public SystemSoundMenu {
public:
    /// From `Home` on they index the panels. Those after `SUBMENUS` are reached through a character, not from home.
    ENGINE_NESTED_ENUM(MenuMode, Closed = -2, Blank = -1, Home = 0, AddChara, RemoveChara, Background, HideUI, Title,
                       SUBMENUS, CharaMotion, CharaFacial, CharaEdit, MAX);

    void Describe(Engine::Fields& fields) override;
    /// After the panels and their buttons, which it goes on to deactivate.
    int ExecutionOrder() const override { return 10; }

    MenuMode Mode() const { return m_mode; }
    /// The mode that a request for `Home` opens.
    MenuMode FixedMode() const { return m_fixedMode; }
    bool IsOpened() const { return _isOpen; }
    bool IsRootMenu() const { return m_mode == MenuMode::Home; }
    /// The application has not been busy for a while.
    bool IsMenuAvailable() const;
    /// Back has been pressed at some time.
    bool IsPlessingButton() const { return m_isPlessingButton; }
    /// True as the menu opens, false as it closes or is forced away.
    Stream<bool> OnToggleMenu() const { return _subjectToggleMenu; }

    /// `Home` is refused while the menu is not available. Any other mode opens unchecked, and Back then closes it.
    void OpenMenu(MenuMode initialMode);
    /// Both drop an open question without answering it. The second is instant and silent.
    void CloseMenu();
    void ForceDisappearMenu();
    /// With the button that was pressed this goes one level deeper, and without one it comes one back.
    void SetMenuMode(MenuMode mode, const UIGalleryMenuButton* button);
    /// Shows the mode that is set.
    void OnChangeMode(const UIGalleryMenuButton* button);
    /// Closes the menu if it was opened at a panel.
    void BackToHome();
    void OnPressBackButton();
    void OnPressHardwareBackButton() { OnPressBackButton(); }
    /// Whether the current panel lets Back leave it.
    bool OnCancelSubMenu();
    void OpenConfirm(std::string text, std::function<void(bool)> onDecide);

    /// Only the modes from `Home` to `CharaMotion` can be marked; any other is ignored.
    bool GetProhibitions(MenuMode target) const;
    void SetProhibitions(MenuMode target, bool flag);

    /// Empty without a `FadeManager`.
    static Ref<UIFader> MenuFader();
    static Stream<> UpdateObserbable();

    void AttachTo(const Ref<GameObject>& parent);
    void RevertToParent();

    // What the buttons ask of the stage.
    void SetCharaActive(CharaID chara, bool isActive);
    /// False only for adding somebody to a stage that is full without them.
    bool CanCharaVisible(CharaID chara, bool isAddChara) const;
    bool CheckVisibleChara(CharaID chara) const;
    void SetCharaMotion(CharaID chara, int motionId);
    void ChangeScene(SceneDefine next);
    bool IsUnlockContent(GameFlags flag) const;

private:
    static constexpr int PROHIBITABLE_MODES = 8;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void MakeSubscribes();
    void OnToggleBusy(bool isBusy);
    void OnToggled(bool isOpen);
    void OnUpdateAnimation();
    void OnUpdateClosing();

    void SetOpen(bool isOpen);
    void BeginClosing();
    void ToggleMenuFade(bool flag) const;
    void OpenHomeMenu();
    void OpenSubMenu(const UIGalleryMenuButton* button);
    void ResetProhibitions();

    Ref<Engine::Animator> menuAnimator;
    Ref<Engine::Canvas> menuCanvas;
    Ref<Engine::GraphicRaycaster> _thisRaycaster;
    Ref<Engine::GraphicRaycaster> _mainMenuRaycaster;
    Ref<MainMenuPositioner> positioner;
    Ref<MenuButtonFloater> backButton;
    Ref<MenuClock> clockUI;
    Ref<GalleryPlayer> m_player;
    Ref<GalleryUnlockChecker> _unlockChecker;
    Color menuFadeColor{0, 0, 0, 0};

    Ref<UIGallerySubMenu> _subMenuManager;
    MenuMode m_mode = MenuMode::Closed;
    MenuMode m_fixedMode = MenuMode::Home;
    bool _isOpen = false;
    bool _isOnlySub = false;
    bool _prohibitByBusyLag = false;
    bool m_isPlessingButton = false;
    std::bitset<PROHIBITABLE_MODES> m_prohibitions;
    Engine::ActivityHandle m_busyLag;
    Subject<bool> _subjectToggleMenu;
};

using GalleryMenuMode = UIGalleryMainMenu::MenuMode;

} // namespace Halvern

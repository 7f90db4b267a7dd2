#pragma once

#include "core/input/menu_arrangement.h"
#include "ingame/menu/sub_menu_base.h"
#include "ingame/menu/widgets/key_repeat.h"

namespace Engine {
class AudioSource;
class Camera;
class CanvasGroup;
} // namespace Engine

namespace Halvern {

class MainTitleManager;
class SubMenuConfirm;

/// The title's menu, on a panel that stays in front of the camera. It chooses the buttons that the player has earned,
/// opens one sub-menu at a time, puts their questions, and plays their sounds. Empty entries of its lists are skipped.
class TitleMenuController : public Engine::Component, public ISoundableMenu {
public:
    /// Indexes the buttons and the sub-menus. The gallery has the place of `Help`, and `MAX` is none.
    ENGINE_NESTED_ENUM(TitleMenuType, Store, Continue, NewGame, Load, Chapter, Config, Language, Help, Quit, SkipNotify,
                       MAX);

    /// The first chapter has been finished, which earns the normal set of buttons.
    static bool IsUnLockedGalleryMode();
    /// There is no autosave.
    static bool IsFirstBoot();
    static bool IsSkipNotifyNeeded();
    static bool IsSessionTitleShowed();
    static void SetIsSessionTitleShowed(bool isShowed);

    void Describe(Engine::Fields& fields) override;
    void DescribeActions(Engine::Actions& actions) override;

    bool IsOpenedSubMenu(TitleMenuType type) const;
    bool IsOpenedAnySubMenu() const { return IsOpenedSubMenu(_currentSubMenu); }
    bool IsOpeningSubMenu() const { return IsOpenedAnySubMenu(); }
    bool IsOpenedConfirm() const;
    bool IsRootMenu() const;
    Ref<SubMenuBase> GetSubMenu(TitleMenuType type) const;
    bool HasSubMenu(TitleMenuType type) const { return static_cast<bool>(GetSubMenu(type)); }
    /// From the set that the player has earned.
    Ref<MenuButtonFloater> GetSelectButton(TitleMenuType type) const;

    void ToggleInteractable(bool flag);
    void OnSelectMenu(TitleMenuType type);
    /// Answers an open question with No, hides the open sub-menu, and shows this one.
    void ToggleSubMenu(TitleMenuType type);
    void OnPressBackButton();
    /// Hides the open sub-menu. False when there is none, or when it objects.
    bool OnCancelSubMenu();
    void OpenConfirm(const SubMenuBase::ConfirmParam& conf);
    void ForceCloseConfirm();
    void CreateMenuArrangement();
    void CallBack_SetSelectButton(const Ref<GameObject>& object);

    void PlaySeOpen() override {}
    void PlaySeClose() override {}
    /// Silent for the focus that the title, a sub-menu or a question opens with.
    void PlaySeSelect() override;
    void PlaySeDecide() override;
    void PlaySeConfirm() override;
    void PlaySeCancel() override;
    void PlaySeError() override;
    void PlaySePaging() override;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void PreparePlatform();
    void WireButtons();
    void WireSubMenus();
    void ShowFirstBoot();
    void ShowLaterBoot();
    void SelectMainButton(TitleMenuType type) const;
    /// The panel fades away while the in-game menu is open over it.
    void FadeUnderMenu() const;
    void OnSubMenuShown(TitleMenuType type);
    /// Uses up the silence that an opening has left, if there is one.
    bool TakeSelectMute();

    void InputProcess();
    /// To the nearest active button that way, if there is one.
    void MoveIndex(int step);

    Ref<MainTitleManager> _mainTitle;
    Ref<Engine::CanvasGroup> _canvasGroup;
    Ref<Engine::AudioSource> _uiSoundSource;
    Ref<MenuButtonFloater> _backGuideUI;
    /// All buttons, and those that work from the first play on. The rest are disabled until then.
    SubMenuBase::Buttons _titleButtons;
    SubMenuBase::Buttons _titleButtonsFirst;
    std::vector<Ref<SubMenuBase>> _submenus;
    Ref<SubMenuConfirm> _subMenuConfirm;

    Ref<GameObject> _primaryMenuSetNormal;
    Ref<GameObject> _primaryMenuSetFirst;
    Ref<GameObject> _secondaryMenuSetNormal;
    Ref<GameObject> _secondaryMenuSetFirst;
    /// What is shown only without an autosave, and only with one.
    std::vector<Ref<GameObject>> firstBootButton;
    std::vector<Ref<GameObject>> defaultBootButton;
    /// The sub-menu that the others go back to, for each kind of start.
    TitleMenuType _initialSubMenuFirst = TitleMenuType::NewGame;
    TitleMenuType _initialSubMenuContinuous = TitleMenuType::Continue;
    TitleMenuType _initialSubMenuSkipNotify = TitleMenuType::SkipNotify;
    /// In degrees.
    Vector2 cameraLimit{30, 30};
    float cameraDistance = 8.514693f;

    TitleMenuType _currentInitialMenu = TitleMenuType::MAX;
    /// The one opened last, which may have closed since.
    TitleMenuType _currentSubMenu = TitleMenuType::MAX;
    Ref<Engine::Camera> camera;
    Vector3 defaultTitleAngle{0};
    bool firstSelect = false;
    std::optional<MenuArrangement> _menuArrangement;
    /// Into `_titleButtons`.
    int _currentIndex = 0;
    bool isTouch = false;
    KeyRepeat m_keyRepeat;
};

/// Turns the device's back buttons into the back action of the title menu on its object.
class TitleMenuInput : public UpdateableComponent {
public:
    void DescribeActions(Engine::Actions& actions) override;
    void OnUpdate(float delta) override;

    /// For the back control on the screen.
    void OnCancelButtonPressed() { m_menu->OnPressBackButton(); }

private:
    void Awake() override { m_menu = GetComponent<TitleMenuController>(); }

    Ref<TitleMenuController> m_menu;
};

} // namespace Halvern

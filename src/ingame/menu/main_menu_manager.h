#pragma once

#include "foundation/singleton_component.h"
#include "ingame/menu/menu_manager_base.h"
#include "ingame/menu/widgets/key_repeat.h"

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

namespace Halvern {

class SubMenuManager;

/// The menu that the player opens during play: a home ring of modes, and a panel for each. It lives in a permanent
/// scene, and the title and the chapter ends open it too, straight at a panel. It decides when the menu may open and
/// which modes are allowed, and plays the menu's sounds.
///
/// The component is enabled only from an opening until the closing animation has ended.
class MainMenuManager : public MenuManagerBase<SingletonComponent<MainMenuManager>> {
public:
    MainMenuManager() : MenuManagerBase(Colors::BLACK) {}

    /// `Blank` is open with neither ring nor panel, and `Note` is the backlog. From `Home` on they index the per-mode
    /// lists.
    ENGINE_NESTED_ENUM(MenuMode, Closed = -2, Blank = -1, Home = 0, SkipMode, Note, Save, Load, Config, Help, Title,
                       MAX);

    void Describe(Engine::Fields& fields) override;
    void DescribeActions(Engine::Actions& actions) override;
    /// After the panels, which it deactivates in its first run.
    int ExecutionOrder() const override { return 10; }

    MenuMode Mode() const { return m_mode; }
    bool IsRootMenu() const override { return m_mode == MenuMode::Home; }
    /// Play is ready, and the application has not been busy for a while.
    bool IsMenuAvailable() const;
    /// The scenario is being skipped, or forces auto-play.
    bool IsProhibitByTimeline() const;

    /// `Home` is the player's request, and may be refused. Any other mode opens unchecked, and Back then closes the
    /// menu.
    void OpenMenu(MenuMode initialMode);
    /// `CloseMenu` sounds and announces a closing even when there is none to be seen.
    void CloseMenuIfOpen();
    void SetMenuMode(MenuMode mode, bool isDeviceBackButton);
    /// Closes the menu if it was opened at a panel.
    void BackToHome() override;
    void OnPressHardwareBackButton() { OnPressBackButton(true); }
    /// Asks a question in the style of the chapter ends.
    void OpenConfirm(std::string text, std::function<void(bool)> onDecide);

    /// The mode that a request for `Home` opens.
    MenuMode FixedMode() const { return m_fixedMode; }
    void SetFixedMode(MenuMode mode) { m_fixedMode = mode; }
    bool IsProhibitByCommand() const { return _prohibitByCommand; }
    void SetIsProhibitByCommand(bool isProhibited) { _prohibitByCommand = isProhibited; }
    /// Only the modes from `Home` to `Title` can be prohibited; any other is ignored.
    bool GetProhibitions(MenuMode target) const;
    void SetProhibitions(MenuMode target, bool flag);
    void ResetProhibitions() override;
    /// Whether the ring offers a mode just now.
    bool IsModeAllowed(MenuMode mode) const;

    /// Silent during animations, and for the first focus in a panel.
    void PlaySeSelect() override;

    /// For scene controls. The first selects the button of an object under the menu, a moment later.
    void CallBack_SelectButton(std::string_view objectName);
    void CallBack_OnClickTitleButton() { m_lastSelectedMode = MenuMode::Title; }
    void CallBack_OnClickConfirmNoButton();

private:
    void InitializeOnAwake() override;
    void Update() override;
    void LateUpdate() override;

    SubMenuSet& SubMenus() const override;
    void OnToggledMenu(bool isOpen) override;
    void OnUpdateAnimation() override;
    void ReturnFromSubMenu(bool isDeviceBackButton) override;
    void SetModeClosed() override { m_mode = MenuMode::Closed; }

    void OpenHomeMenu(bool isDeviceBackButton);
    void OpenSubMenu();
    void PlaceForMode();
    Routine BackgroundMoveRoutine(bool open);
    void ShowBackground(float openness) const;

    void StartPreselection(Ref<Engine::Button> target);
    void StopPreselection();
    void SelectLastMode();
    /// Empty when out of range.
    Ref<Engine::Button> ButtonAt(int index) const;
    std::optional<int> NextUsableButton(int from, int step) const;

    /// By mode.
    std::vector<Ref<Engine::Button>> buttons;
    std::vector<Ref<GameObject>> backButtonTransforms;
    /// Holds the pointer while an animation runs.
    Ref<Engine::Button> dummyButton;

    // The ornaments behind the menu, which make room for the save slots.
    Ref<GameObject> backGroundTransform;
    Ref<GameObject> frameATransform;
    Ref<GameObject> frameBTransform;
    Ref<Engine::RectTransform> frameAScalerTransform;
    Ref<Engine::RectTransform> frameBScalerTransform;
    Vector3 saveLoadBackgroundCenter{0, -25, 0};
    Vector2 saveLoadBackgroundSize{100, 130};
    float saveLoadFrameScaleRate = 1.2f;

    // How far from the eye the canvas stands in each mode.
    float homeZ = 1.6f;
    float noteZ = 1.85f;
    float saveloadZ = 1.95f;
    float configZ = 1.8f;
    float helpZ = 1.85f;
    float titleZ = 1.8f;

    Ref<SubMenuManager> m_subMenus;
    MenuMode m_mode = MenuMode::Closed;
    MenuMode m_lastSelectedMode = MenuMode::Closed;
    MenuMode m_fixedMode = MenuMode::Home;
    bool _prohibitByCommand = false;
    RoutineHandle m_preselection;
    RoutineHandle backgroundRoutine;
    bool m_isBackgroundMoved = false;
    /// Into `buttons`.
    int _currentIndex = 0;
    KeyRepeat m_keyRepeat;
};

} // namespace Halvern

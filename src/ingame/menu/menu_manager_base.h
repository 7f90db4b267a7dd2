#pragma once

#include <bitset>

#include "foundation/engine_types.h"
#include "ingame/menu/system_sound_menu.h"

namespace Engine {
class Animator;
class Canvas;
class GraphicRaycaster;
} // namespace Engine

namespace Halvern {

class MainMenuPositioner;
class MenuButtonFloater;
class MenuClock;
class SubMenuSet;
class UIFader;

/// What the in-game menu and the gallery's menu share, over whichever component `Base` each one is: the canvas,
/// animator, raycasters, Back button, clock and placement; opening and closing, with the menu fader and the sounds; the
/// Back rule; the pause after the application was busy; and the eight prohibitions from `Home` on.
///
/// The derived menu keeps its modes, and tells through the hooks below what its modes mean. The component is enabled
/// only from an opening until the closing animation has ended.
template <class Base>
class MenuManagerBase : public Base, public SystemSoundMenu {
public:
    bool IsOpened() const { return _isOpen; }
    /// True as the menu opens, false as it closes or is forced away.
    Stream<bool> OnToggleMenu() const { return _subjectToggleMenu; }

    /// Both drop an open question without answering it. The second is instant and silent.
    void CloseMenu();
    void ForceDisappearMenu();
    /// From a panel that has ended: home, or closed when the menu was opened at a panel.
    virtual void BackToHome() = 0;
    virtual bool IsRootMenu() const = 0;

    /// The menu belongs to the scene of what it is attached to: revert it before that is unloaded.
    void AttachTo(const Ref<GameObject>& parent);
    void RevertToParent();
    void ForceSetPositionToMainCamera();

    /// Empty without a `FadeManager`.
    static Ref<UIFader> MenuFader();
    static Stream<> UpdateObserbable();

protected:
    static constexpr int PROHIBITABLE_MODES = 8;

    explicit MenuManagerBase(Color fadeColor) : menuFadeColor(fadeColor) {}

    void DescribeMenu(Engine::Fields& fields);
    virtual SubMenuSet& SubMenus() const = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Each frame while open.
    virtual void OnUpdateAnimation() = 0;
    /// As the menu announces an opening or a closing, while it still keeps the pointers shown.
    virtual void OnToggledMenu(bool /*isOpen*/) {}
    /// Back from a panel that lets itself be left, in a menu that was opened at home.
    virtual void ReturnFromSubMenu(bool isDeviceBackButton) = 0;
    /// As a closing begins.
    virtual void SetModeClosed() = 0;
    /// As play starts and ends.
    virtual void ResetProhibitions() = 0;
    /// An override calls this one.
    virtual void SetOpen(bool isOpen);

    /// Nothing when closed. In a panel: closes an open question, or asks the panel, and then steps back from it; at
    /// home, or in a menu opened at its panel, closes.
    virtual void OnPressBackButton(bool isDeviceBackButton);

    /// The two halves of an opening, around the change to the first mode.
    void BeginOpening();
    void FinishOpening(bool isOnlySub);
    /// Not busy now, and not for a while.
    bool IsFreeOfBusy() const;

    bool ProhibitionAt(int index) const;
    void SetProhibitionAt(int index, bool flag);
    void ClearProhibitions() { m_prohibitions.reset(); }

    Ref<Engine::Animator> menuAnimator;
    Ref<Engine::Canvas> menuCanvas;
    Ref<Engine::GraphicRaycaster> _thisRaycaster;
    Ref<Engine::GraphicRaycaster> _mainMenuRaycaster;
    Ref<MainMenuPositioner> positioner;
    Ref<MenuButtonFloater> backButton;
    Ref<MenuClock> clockUI;
    Color menuFadeColor;

    bool _isOpen = false;
    bool _isOnlySub = false;
    bool _prohibitByBusyLag = false;

private:
    void MakeSubscribes();
    void OnToggleBusy(bool isBusy);
    void OnToggled(bool isOpen);
    void OnUpdateClosing();
    void BeginClosing();
    void ToggleMenuFade(bool flag) const;

    std::bitset<PROHIBITABLE_MODES> m_prohibitions;
    Engine::ActivityHandle m_busyLag;
    Subject<bool> _subjectToggleMenu;
};

} // namespace Halvern

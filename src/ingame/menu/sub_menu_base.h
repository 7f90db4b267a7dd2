#pragma once

#include "foundation/engine_types.h"
#include "ingame/menu/soundable_menu.h"
#include "ingame/menu/widgets/menu_button_floater.h"

namespace Engine {
class Animator;
class Canvas;
} // namespace Engine

namespace Halvern {

/// The base of every panel that a menu shows: in play, on the title and in the gallery. It owns the panel's visibility
/// and passes the panel's requests to whoever manages it.
///
/// Its object needs a raycaster, and an animator with a bool "Visible" whose clips end by calling `OnFinishAnim`. The
/// animator is stepped from here, and only while the panel comes or goes.
class SubMenuBase : public Engine::Component {
public:
    struct ConfirmParam {
        std::string Message;
        /// True for Yes.
        std::function<void(bool)> OnDecide;
    };
    using Buttons = std::vector<Ref<MenuButtonFloater>>;

    void Describe(Engine::Fields& fields) override;
    void DescribeActions(Engine::Actions& actions) override;

    bool IsVisible() const { return _isVisible; }
    bool IsAnimating() const { return _isAnimating; }
    /// Showing this panel hides the home ring.
    bool IsWipeRing() const { return wipeRing; }
    void SetVisible(bool visible);
    /// Switches the component and its object together. It comes back in the settled pose of its state.
    void ToggleEnable(bool flag);
    /// Switches only the raycaster.
    void ToggleInterractable(bool flag);
    /// For the clips: 0 or 1 ends a hiding, and 2 a showing.
    void OnFinishAnim(int finishId);

    const Ref<ISoundableMenu>& SoundableMenu() const { return m_soundableMenu; }
    void SetSoundableMenu(Ref<ISoundableMenu> sound);

    /// Whether Back may leave the panel.
    virtual bool OnCancelButton() { return true; }
    /// For pad navigation; nothing for a panel that offers no list.
    virtual std::optional<Buttons> GetAllButtons() const { return std::nullopt; }

    Stream<> EndSubmenuObservable() const { return m_endSubmenu; }
    Stream<> MenuCloseRequestedObservable() const { return m_menuCloseRequested; }
    Stream<ConfirmParam> ConfirmRequestedObservable() const { return m_confirmRequested; }
    Stream<> FinishAnimObservable() const { return m_finishAnim; }

    /// A manager has wired this panel.
    bool IsInitedBySubmenu = false;
    /// Cleared whenever the panel comes or goes, so that its menu can keep the first focus silent.
    bool EnableSelectSE = false;

protected:
    virtual void SubmenuAwake() {}
    virtual void SubmenuStart() {}
    virtual void MakeBaseSubscribes();
    /// An override calls this one.
    virtual void OnFinishOpenAnim();
    /// Before anything has changed.
    virtual void OnSetVisible(bool /*visible*/) {}
    virtual void OnOpenMenu() {}
    virtual void OnCloseMenu() {}
    virtual void OnSetSoundableMenu(const Ref<ISoundableMenu>& /*sound*/) {}

    void BackToHome() const { m_endSubmenu.Emit(); }
    void CloseMenu() const { m_menuCloseRequested.Emit(); }
    void OpenConfirm(std::string text, std::function<void(bool)> onDecide) const;
    /// `PlaySe(&ISoundableMenu::PlaySeDecide)`; silent without a provider.
    void PlaySe(void (ISoundableMenu::*sound)()) const;
    static Stream<> UpdateObserbable();

private:
    void Awake() final;
    void Start() final;
    void LateUpdate() final;

    /// Optional. If it overrides sorting, its order is one of the two below.
    Ref<Engine::Canvas> _submenuCanvas;
    int _layerActive = 0;
    int _layerInactive = -1;
    bool wipeRing = false;
    /// Optional: holds the pointer while the panel animates in.
    Ref<Engine::Button> dummyButton;

    Ref<Engine::Animator> _anim;
    Ref<ISoundableMenu> m_soundableMenu;
    bool _isVisible = false;
    bool _isEnabled = false;
    bool _isAnimating = false;

    Subject<> m_endSubmenu;
    Subject<> m_menuCloseRequested;
    Subject<ConfirmParam> m_confirmRequested;
    Subject<> m_finishAnim;
};

} // namespace Halvern

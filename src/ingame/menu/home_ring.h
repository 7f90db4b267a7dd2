#pragma once

#include "engine/render/sprite.h"
#include "foundation/updateable_component.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/menu/widgets/ring_motion.h"

namespace Engine {
class CanvasGroup;
class UIImage;
struct PointerEventData;
} // namespace Engine

namespace Halvern {

class MainMenuButtonPositioner;

/// One button of the home ring, which opens a mode of the menu. The ring above it wires and moves it.
class MainMenuButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    MainMenuManager::MenuMode TargetMode() const { return targetMode; }
    void ToggleVisible(bool flag);

private:
    friend class MainMenuButtonPositioner;

    void Awake() override;

    void Join(MainMenuButtonPositioner& ring, int index);
    void OnFocused(const Engine::PointerEventData& pointer);
    void OnPressed(const Engine::PointerEventData& pointer);
    void OnClickButton() const;
    void SetProhibited(bool isProhibited);
    void UpdateSpriteState() const;
    void Move(float delta);

    /// The part that floats towards the viewer.
    Ref<GameObject> visualTrans;
    Ref<Engine::Button> button;
    Ref<Engine::Animator> anim;
    Ref<Engine::UIImage> buttonImage;
    /// Optional: the icon and caption, which are dimmed while the mode is prohibited.
    Ref<Engine::CanvasGroup> _captionGroup;
    MainMenuManager::MenuMode targetMode = MainMenuManager::MenuMode::Home;
    std::shared_ptr<Engine::Sprite> _spriteNormal;
    std::shared_ptr<Engine::Sprite> _spriteFocused;
    std::shared_ptr<Engine::Sprite> _spriteDisabled;

    Ref<MainMenuButtonPositioner> m_parent;
    int m_buttonIndex = 0;
    bool m_isVisible = true;
    bool m_isProhivited = false;
    bool m_isButtonDown = false;
    RingButtonMotion m_motion;
};

/// The home ring: the active `MainMenuButton`s under its object, in order. The one that is pointed at floats up with
/// its neighbours, and the one whose panel is open slides to the title place while the others hide.
class MainMenuButtonPositioner : public UpdateableComponent {
public:
    static constexpr int NO_BUTTON = RingMotion::NO_BUTTON;

    void Describe(Engine::Fields& fields) override { m_motion.Describe(fields); }
    void OnUpdate(float delta) override;

    /// `NO_BUTTON` shows the whole ring, and any other number that is no button's hides it. Also asks anew which modes
    /// are allowed.
    void SetTitle(int id);
    bool GetButtonAllowed(const MainMenuButton& button) const;

private:
    friend class MainMenuButton;

    void Initialize() override;

    RingMotion m_motion;
    std::vector<Ref<MainMenuButton>> m_buttons;
};

} // namespace Halvern

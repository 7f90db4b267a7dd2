#pragma once

#include "engine/render/sprite.h"
#include "ingame/menu/widgets/ring_motion.h"
#include "title/gallery/menu/gallery_main_menu.h"

namespace Engine {
class Button;
class Label;
class UIImage;
struct PointerEventData;
} // namespace Engine

namespace Halvern {

class UIGalleryMenuButtonPosition;

/// A button of the gallery's menu, which the story may not have opened yet. The row above it wires and moves it. This
/// plain kind opens a mode of the menu.
class UIGalleryMenuButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    GalleryMenuMode TargetMode() const { return targetMode; }
    int GetButtonIndex() const { return m_buttonIndex; }
    const Ref<UIGalleryMenuButtonPosition>& getParentPositioner() const { return m_parent; }
    bool IsUnlockContent() const { return mainMenu->IsUnlockContent(_unlockFlag); }

    void ToggleVisible(bool flag);
    /// Only the look of being locked.
    void ToggleProhibitState(bool isProhibited);
    void ToggleInteractable(bool flag) const;
    /// Brings its float to rest at once.
    void ForcePosition();

protected:
    virtual void OnAwake() {}
    virtual void OnClickButton();

    UIGalleryMainMenu& MainMenu() const { return *mainMenu; }
    void OpenTargetMode() const { mainMenu->SetMenuMode(targetMode, this); }

private:
    friend class UIGalleryMenuButtonPosition;

    void Awake() final;
    void Start() final;
    void OnEnable() final { SetTextFocused(false); }

    void Join(UIGalleryMenuButtonPosition& row, int index);
    void OnEnter(const Engine::PointerEventData& pointer);
    void OnExit();
    void OnPress(const Engine::PointerEventData& pointer, bool isDown);
    bool IsRowTitled() const;

    /// Asks anew whether it is open, and shows that.
    void RefreshLock();
    void UpdateSpriteState() const;
    /// The label of a titled row always looks focused.
    void SetTextFocused(bool isFocused) const;
    void UpdateAll(float delta);
    void UpdateFloat(float delta);

    Ref<UIGalleryMainMenu> mainMenu;
    /// The part that floats towards the viewer.
    Ref<GameObject> visualTrans;
    Ref<Engine::Button> button;
    Ref<Engine::Animator> anim;
    Ref<Engine::UIImage> buttonImage;
    Ref<Engine::Label> buttonText;
    /// Optional: active while the button is locked.
    Ref<GameObject> _lockMark;
    GalleryMenuMode targetMode = GalleryMenuMode::Home;
    std::shared_ptr<Engine::Sprite> _spriteNormal;
    std::shared_ptr<Engine::Sprite> _spriteFocused;
    std::shared_ptr<Engine::Sprite> _spriteDisabled;
    Color _TextNormal = Colors::WHITE;
    Color _TextFocused = Colors::WHITE;
    /// The label's localization keys. A button without the first keeps its text, and starts out unlocked.
    std::string textKey;
    std::string lockTextKey;
    GameFlags _unlockFlag{};

    Ref<UIGalleryMenuButtonPosition> m_parent;
    int m_buttonIndex = 0;
    bool m_isVisible = true;
    bool m_isProhivited = false;
    bool m_isButtonDown = false;
    RingButtonMotion m_motion;
};

} // namespace Halvern

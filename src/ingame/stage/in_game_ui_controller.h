#pragma once

#include <array>
#include <memory>

#include "engine/ui/ui_image.h"
#include "foundation/singleton_component.h"

namespace Halvern {

namespace Brannock {
class PlatformImageController;
}
class DisableMainMenuSequence;
class MessageWindowController;

/// The overlay of play: the Menu, Auto and Hide buttons, which are the "guide", and whether they and the message
/// windows, the "subtitles", are shown. It decides between normal and auto play, keeps away while the menu is
/// prohibited, and tells the message player which taps were meant for it. Lives in the in-game scenes.
class InGameUIController : public SingletonComponent<InGameUIController> {
public:
    /// `AllButton` is the area around the other three.
    ENGINE_NESTED_ENUM(ButtonType, Menu, AutoPlay, Hide, AllButton);

    void Describe(Engine::Fields& fields) override;

    /// The buttons stay hidden in a scenario that has no menu.
    void SetVisible(bool subtitle, bool guide);
    bool IsHideSubtitle() const { return isHideSubtitle; }
    bool IsHideGuide() const { return isHideGuide; }
    bool IsActiveButton() const { return buttonParent->IsActiveSelf(); }
    bool CanClickButton() const;

    /// Changes nothing while a command or super auto forces auto play; where a command bars it, auto play stays off.
    void SetAutoPlayMode(bool autoPlay);

    /// The pointer is down in the buttons' area, or was lifted there in this frame.
    bool IsCursorAllButtonRangeIn() const;
    /// The next tap on a line has served the overlay already. The message player clears this as it swallows that tap.
    bool DisableMoveText() const { return m_disableMoveText; }
    void SetDisableMoveText(bool isDisabled) { m_disableMoveText = isDisabled; }

    void OnClickMenuButton();
    void OnClickHideButton();
    void OnClickAutoPlayButton();

private:
    static constexpr size_t AREA_COUNT = 4;

    void Start() override;
    /// After every update, so that its choice of the play mode is the frame's last word; and after the overlay has been
    /// put in front of the camera, through which its buttons are tested.
    void Settle() override;
    int ExecutionOrder() const override { return 1; }

    void ShowAsConfigured();

    // The steps of a frame, in their order.

    static bool IsMenuProhibited();
    /// While the menu is prohibited, in place of the other steps.
    void KeepAway();
    /// Once the prohibition has ended.
    void ReturnFromAway();
    void FollowScenario();
    /// Both answer whether they have used up the frame.
    bool PressButtons();
    bool ReturnOnTouch();
    void PressAutoKey();

    bool IsPointerIn(ButtonType type) const;

    bool IsScenarioWithoutMenu() const;

    /// The upper right and lower left corners of each area, by `ButtonType`.
    std::array<Ref<GameObject>, AREA_COUNT> buttonSizeMaxPositions;
    std::array<Ref<GameObject>, AREA_COUNT> buttonSizeMinPositions;
    Ref<MessageWindowController> messageWindowController;
    Ref<Engine::UIImage> autoPlayImage;
    Ref<Brannock::PlatformImageController> offSprite;
    Ref<Brannock::PlatformImageController> onSprite;
    Ref<GameObject> buttonParent;
    std::shared_ptr<DisableMainMenuSequence> disableMainMenuSequence;

    bool isAuto = false;
    bool m_disableMoveText = false;
    /// A prohibition has changed what shows, which is shown as configured again when it ends.
    bool isProhibitMainMenu = false;
    bool isHideSubtitle = false;
    bool isHideGuide = false;
};

} // namespace Halvern

#include "ingame/stage/in_game_ui_controller.h"

#include "core/platform/phone/vr_platform_none.h"
#include "data/game_data.h"
#include "data/story/scenario_rules.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/components/platform_setters.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/stage/in_game_manager.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_window_controller.h"
#include "scenario/messages/timeline_input.h"

namespace Halvern {
namespace {

constexpr Engine::KeyCode POINTER = Engine::KeyCode::Mouse0;

const ConfigSave& Config() {
    return GameData::Instance()->ConfigData();
}

bool IsMenuOpen() {
    return MainMenuManager::Instance()->IsOpened();
}

TimelinePlayer& Scenario() {
    return *InGameManager::Timeline();
}

} // namespace

ENGINE_COMPONENT(InGameUIController);

void InGameUIController::Describe(Engine::Fields& fields) {
    fields("buttonSizeMaxPositions", buttonSizeMaxPositions)("buttonSizeMinPositions", buttonSizeMinPositions);
    fields("messageWindowController", messageWindowController)("buttonParent", buttonParent);
    fields("autoPlayImage", autoPlayImage)("offSprite", offSprite)("onSprite", onSprite);
    fields("disableMainMenuSequence", disableMainMenuSequence);
}

void InGameUIController::Start() {
    Config().DisplaySubTitle.Merge(Config().DisplayGuide).Subscribe(*this, [this] { ShowAsConfigured(); });
}

void InGameUIController::Settle() {
    // Whatever else has changed the play mode in this frame, the overlay's wish is the last word.
    SetAutoPlayMode(isAuto);
    if (IsMenuProhibited()) {
        KeepAway();
        return;
    }
    ReturnFromAway();
    FollowScenario();
    if (!PressButtons() && !ReturnOnTouch()) {
        PressAutoKey();
    }
}

bool InGameUIController::IsMenuProhibited() {
    const auto menu = MainMenuManager::Instance();
    return menu->IsProhibitByCommand() || menu->IsProhibitByTimeline();
}

void InGameUIController::SetVisible(bool subtitle, bool guide) {
    messageWindowController->SetVisibleMessageWindow(subtitle);
    buttonParent->SetActive(guide && !IsScenarioWithoutMenu());
    isHideSubtitle = !subtitle;
    isHideGuide = !guide;
}

void InGameUIController::ShowAsConfigured() {
    const bool mustShowReport = Scenario().LegacyWait() == TimelinePlayer::WaitMode::Emergency;
    SetVisible(Config().DisplaySubTitle.Value() || mustShowReport, Config().DisplayGuide.Value());
}

void InGameUIController::KeepAway() {
    // A hard skip and forced auto play are staged without the windows where the buttons show, or have already
    // stepped back for a line that waited. Under any other prohibition only the buttons step back from a line that
    // waits for a tap, which stays in sight, or it would wait for ever.
    const bool isStaged = MainMenuManager::Instance()->IsProhibitByTimeline();
    const bool keepsLine = !isStaged && Scenario().GetComponent<TimelineInput>()->IsAwaitingPage();
    const bool stepsBack = IsActiveButton() || (isStaged && !isHideSubtitle && isProhibitMainMenu);
    // With everything hidden by the player no tap on that line would count.
    const bool bringsLineBack = keepsLine && isHideSubtitle && isHideGuide;
    if (stepsBack) {
        keepsLine ? buttonParent->SetActive(false) : SetVisible(false, false);
        SetAutoPlayMode(false);
    }
    if (bringsLineBack) {
        if (Config().DisplaySubTitle.Value()) {
            SetVisible(true, false);
        }
        isHideGuide = false;
    }
    if (stepsBack || bringsLineBack) {
        isProhibitMainMenu = true;
    }
}

void InGameUIController::ReturnFromAway() {
    if (std::exchange(isProhibitMainMenu, false)) {
        ShowAsConfigured();
    }
}

void InGameUIController::FollowScenario() {
    if (IsScenarioWithoutMenu()) {
        buttonParent->SetActive(false);
    } else if (Config().DisplayGuide.Value() && !isHideGuide) {
        buttonParent->SetActive(true);
    }
}

bool InGameUIController::PressButtons() {
    using Action = void (InGameUIController::*)();
    constexpr std::pair<ButtonType, Action> BUTTONS[] = {
        {ButtonType::Menu, &InGameUIController::OnClickMenuButton},
        {ButtonType::Hide, &InGameUIController::OnClickHideButton},
        {ButtonType::AutoPlay, &InGameUIController::OnClickAutoPlayButton},
    };
    if (!IsActiveButton() || !Engine::Input::GetKeyDown(POINTER)) {
        return false;
    }
    for (const auto& [type, action] : BUTTONS) {
        if (IsPointerIn(type)) {
            (this->*action)();
            return true;
        }
    }
    return false;
}

bool InGameUIController::ReturnOnTouch() {
    const auto phone = VRPlatformNone::Current();
    const bool isTouching = phone && phone->LastInputType() == VRDeviceDefine::InputType::Touch;
    if (!Config().DisplayGuide.Value() || !isTouching || IsMenuOpen()) {
        return false;
    }
    if (!isHideGuide) {
        // Only a scenario without a menu keeps them away by now, and it still does; the frame is spent all the same.
        if (IsActiveButton()) {
            return false;
        }
        buttonParent->SetActive(!IsScenarioWithoutMenu());
        return true;
    }
    if (!Engine::Input::GetKeyDown(POINTER)) {
        return false;
    }
    ShowAsConfigured();
    m_disableMoveText = true;
    return true;
}

void InGameUIController::PressAutoKey() {
    if (const auto phone = VRPlatformNone::Current();
        phone && phone->GetInputButtonDown(VRPlatformNone::InputCode::L)) {
        OnClickAutoPlayButton();
    }
}

bool InGameUIController::IsPointerIn(ButtonType type) const {
    const auto camera = Engine::Camera::Main();
    const auto cornerOf = [&](const auto& markers) {
        return Vector2(camera->WorldToScreenPoint(markers.at(Engine::ToInt(type))->Position()));
    };
    const Engine::Rect area{cornerOf(buttonSizeMinPositions), cornerOf(buttonSizeMaxPositions)};
    return area.Contains(Engine::Input::MousePosition());
}

bool InGameUIController::IsCursorAllButtonRangeIn() const {
    return (Engine::Input::GetKey(POINTER) || Engine::Input::GetKeyUp(POINTER)) && IsPointerIn(ButtonType::AllButton);
}

bool InGameUIController::IsScenarioWithoutMenu() const {
    return disableMainMenuSequence && disableMainMenuSequence->Contains(Scenario().LoadedScenarioID());
}

bool InGameUIController::CanClickButton() const {
    return !IsMenuOpen() && IsActiveButton();
}

void InGameUIController::SetAutoPlayMode(bool autoPlay) {
    MessagePlayer& messages = messageWindowController->Player();
    if (!messages.CanInterract()) {
        return;
    }
    if (!messages.IsSuperAutoMode()) {
        // Where a command bars auto play, the wish for it goes too: it does not come back when the bar is lifted.
        isAuto = autoPlay && messages.GetCanToggleModeTo(MessagePlayer::PlayModes::Auto);
        messages.SetPlayMode(isAuto ? MessagePlayer::PlayModes::Auto : MessagePlayer::PlayModes::Normal);
    }
    autoPlayImage->SetSprite((messages.IsAutoMode() || isHideSubtitle ? onSprite : offSprite)->GetSprite(false));
}

void InGameUIController::OnClickMenuButton() {
    if (CanClickButton() && !IsScenarioWithoutMenu()) {
        MainMenuManager::Instance()->OpenMenu(MainMenuManager::MenuMode::Home);
    }
}

void InGameUIController::OnClickHideButton() {
    if (CanClickButton()) {
        m_disableMoveText = true;
        SetVisible(false, false);
        SetAutoPlayMode(false);
    }
}

void InGameUIController::OnClickAutoPlayButton() {
    if (!IsMenuOpen()) {
        MessagePlayer& messages = messageWindowController->Player();
        const bool autoPlay = !messages.IsAutoMode();
        SetAutoPlayMode(autoPlay);
        // Auto play turns the lines from now on, and swallows the next tap on one.
        m_disableMoveText = autoPlay && messages.IsAutoMode();
    }
}

} // namespace Halvern

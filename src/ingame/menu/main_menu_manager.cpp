/*
 * Runs the player's menu around one current mode. `OpenMenu` checks a request for the ring, lets
 * other modes through, and wraps `SetMenuMode` in the opening steps of the base class.
 * `SetMenuMode` remembers the mode being left, places the canvas and the back button, and then
 * shows the ring or a panel. Moving the ornaments and preselecting a button are routines, and an
 * earlier one is disposed of before the next starts. While the ring is in use, the up and down
 * keys walk `buttons`, whose order must follow the mode numbers.
 */
#include "ingame/menu/main_menu_manager.h"

#include "core/app/master_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/ui/canvas.h"
#include "foundation/components/ui_components.h"
#include "ingame/menu/main_menu_positioner.h"
#include "ingame/menu/menu_platform.h"
#include "ingame/menu/sub_menu_manager.h"
#include "ingame/stage/in_game_manager.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_player.h"

namespace Halvern {
namespace {

using MenuMode = MainMenuManager::MenuMode;

constexpr float BACKGROUND_MOVE_SECONDS = 0.2f;
constexpr float SELECT_DELAY_SECONDS = 0.1f;
/// The menu stands closer to the eye than other canvases, so its buttons are smaller in the world.
constexpr float SMALLEST_BUTTON_SCALE = 0.002f;
constexpr float BACKGROUND_HOME_SIZE = 100;

bool IsFileMode(MenuMode mode) {
    return mode == MenuMode::Save || mode == MenuMode::Load;
}

// Null when no stage exists, as the menu can also be opened from the title; callers have to test
// it.
Ref<TimelinePlayer> RunningTimeline() {
    return InGameManager::HasInstance() ? InGameManager::Timeline() : nullptr;
}

} // namespace

ENGINE_COMPONENT(MainMenuManager);

void MainMenuManager::Describe(Engine::Fields& fields) {
    DescribeMenu(fields);
    fields("buttons", buttons)("dummyButton", dummyButton)("backButtonTransforms", backButtonTransforms);
    fields("backGroundTransform", backGroundTransform);
    fields("frameATransform", frameATransform)("frameAScalerTransform", frameAScalerTransform);
    fields("frameBTransform", frameBTransform)("frameBScalerTransform", frameBScalerTransform);
    fields("saveLoadBackgroundCenter", saveLoadBackgroundCenter)("saveLoadBackgroundSize", saveLoadBackgroundSize);
    fields("saveLoadFrameScaleRate", saveLoadFrameScaleRate);
    fields("homeZ", homeZ)("noteZ", noteZ)("saveloadZ", saveloadZ);
    fields("configZ", configZ)("helpZ", helpZ)("titleZ", titleZ);
    m_keyRepeat.Describe(fields);
}

void MainMenuManager::DescribeActions(Engine::Actions& actions) {
    actions("CallBack_SelectButton", &MainMenuManager::CallBack_SelectButton);
    actions("CallBack_OnClickTitleButton", &MainMenuManager::CallBack_OnClickTitleButton);
    actions("CallBack_OnClickConfirmNoButton", &MainMenuManager::CallBack_OnClickConfirmNoButton);
}

// Life

void MainMenuManager::InitializeOnAwake() {
    m_subMenus = GetComponent<SubMenuManager>();
}

SubMenuSet& MainMenuManager::SubMenus() const {
    return *m_subMenus;
}

void MainMenuManager::OnUpdateAnimation() {
    menuAnimator->SetEnabled(true);
    menuAnimator->SetBool("Open", true);
}

void MainMenuManager::LateUpdate() {
    // Taken in the late update, so that the menu follows the pose the camera has reached in this
    // frame. The canvas depths set by `PlaceForMode` are thus distances from the eye. Without a
    // main camera the menu keeps its last pose.
    if (const Ref<Engine::Camera> camera = Engine::Camera::Main()) {
        Object().SetRotation(camera->Object().Rotation());
        Object().SetPosition(camera->Object().Position());
    }
}

// What is allowed

bool MainMenuManager::IsMenuAvailable() const {
    return InGameManager::IsReadyInGame() && IsFreeOfBusy();
}

bool MainMenuManager::IsProhibitByTimeline() const {
    const Ref<TimelinePlayer> timeline = RunningTimeline();
    return timeline &&
           (timeline->IsHardSkip() || timeline->MessageProcessor().ForceMode() == MessagePlayer::ForceModes::ForceAuto);
}

bool MainMenuManager::GetProhibitions(MenuMode target) const {
    return ProhibitionAt(Engine::ToInt(target));
}

void MainMenuManager::SetProhibitions(MenuMode target, bool flag) {
    SetProhibitionAt(Engine::ToInt(target), flag);
}

void MainMenuManager::ResetProhibitions() {
    // The fixed mode goes back as well, since it also decides what a request for `Home` opens.
    m_fixedMode = MenuMode::Home;
    _prohibitByCommand = false;
    ClearProhibitions();
}

bool MainMenuManager::IsModeAllowed(MenuMode mode) const {
    // An explicit prohibition outranks the state of play, which is asked for anew on each call.
    if (GetProhibitions(mode)) {
        return false;
    }
    const Ref<MasterManager> master = MasterManager::Instance();
    switch (mode) {
        case MenuMode::SkipMode: {
            const Ref<TimelinePlayer> timeline = RunningTimeline();
            return master->IsInGame() && timeline && timeline->IsScenarioSkippable() && timeline->IsSkipAllowed();
        }
        case MenuMode::Note:
        case MenuMode::Save: return master->IsInGame();
        case MenuMode::Title: return !master->IsTitleScene();
        // Load, Config and Help, among others, depend on the prohibitions alone.
        default: return true;
    }
}

// Opening and closing

void MainMenuManager::OpenMenu(MenuMode initialMode) {
    // Inactive setters are included, because those under a hidden panel need the smaller limit by
    // the time it is shown.
    for (const auto& setter : Object().GetComponentsInChildren<ButtonActiveSetter>(Engine::Search::IncludeInactive)) {
        setter->SetDisableLossyScale(Vector3(SMALLEST_BUTTON_SCALE));
    }
    if (initialMode == MenuMode::Home) {
        // An unavailable menu refuses in silence, while one prohibited by a command or by the
        // timeline answers with the error sound.
        if (!IsMenuAvailable()) {
            return;
        }
        if (_prohibitByCommand || IsProhibitByTimeline()) {
            PlaySeErrorCannotOpen();
            return;
        }
        // The fixed mode replaces `Home` only once the checks are passed. With `Note` fixed, the
        // request opens the backlog, and `FinishOpening` is told true, just as for a direct
        // opening at a panel.
        initialMode = m_fixedMode;
    }
    BeginOpening();
    SetMenuMode(initialMode, false);
    FinishOpening(initialMode != MenuMode::Home);
}

void MainMenuManager::CloseMenuIfOpen() {
    if (_isOpen) {
        CloseMenu();
    }
}

void MainMenuManager::OnToggledMenu(bool isOpen) {
    if (!isOpen) {
        StopPreselection();
        // Repeated here because `StopPreselection` lifts the suppression only when there is a
        // routine to dispose of.
        MenuPlatform::SuppressKeySelection(false);
        return;
    }
    if (!_isOnlySub) {
        // Starting from -1 makes button 0 the first candidate. If 0 is disabled and 1 is usable
        // the result is 1, and if none is usable it falls back to 0.
        _currentIndex = NextUsableButton(-1, 1).value_or(0);
        StartPreselection(ButtonAt(_currentIndex));
    }
}

// Modes

void MainMenuManager::SetMenuMode(MenuMode mode, bool isDeviceBackButton) {
    // The mode being left is kept for `SelectLastMode`: going from `Note` to `Home` stores 2, the
    // place of the Note button. `PlaceForMode` and `OpenSubMenu` read `m_mode`, so it must be set
    // before them.
    m_lastSelectedMode = std::exchange(m_mode, mode);
    PlaceForMode();
    mode == MenuMode::Home ? OpenHomeMenu(isDeviceBackButton) : OpenSubMenu();
}

void MainMenuManager::BackToHome() {
    _isOnlySub ? CloseMenu() : SetMenuMode(MenuMode::Home, true);
}

void MainMenuManager::ReturnFromSubMenu(bool isDeviceBackButton) {
    SetMenuMode(MenuMode::Home, isDeviceBackButton);
}

void MainMenuManager::OpenConfirm(std::string text, std::function<void(bool)> onDecide) {
    m_subMenus->MarkAsChapterEndSubMenuConfirm();
    m_subMenus->OpenConfirm({std::move(text), std::move(onDecide)});
}

void MainMenuManager::OpenHomeMenu(bool isDeviceBackButton) {
    // Only a visit to Save or Load moves the ornaments, so only then are they moved back. Clearing
    // the flag in the same step keeps a second return from playing the movement again.
    if (std::exchange(m_isBackgroundMoved, false)) {
        // Both directions write the same transforms, so a movement still under way must end before
        // the other starts.
        backgroundRoutine.Dispose();
        backgroundRoutine = StartRoutine(*this, BackgroundMoveRoutine(false));
    }
    menuAnimator->SetBool("Wipe", false);
    menuAnimator->SetBool("Ring", true);
    m_subMenus->ToggleSubMenu(MenuMode::Home);
    // `BackToHome` passes true as well, which puts the selection back on the mode just left. When
    // the flag is false, the first button is left to `OnToggledMenu`.
    if (isDeviceBackButton) {
        SelectLastMode();
    }
}

void MainMenuManager::OpenSubMenu() {
    // Left running, it would point at the ring through the panel, where pointing alone can change a setting.
    StopPreselection();
    m_subMenus->ToggleSubMenu(m_mode);
    menuAnimator->SetBool("Wipe", true);
    // The answer concerns the current panel, so it is asked for after the toggle.
    menuAnimator->SetBool("Ring", !m_subMenus->IsCurrentWipesRing());
    if (IsFileMode(m_mode)) {
        m_isBackgroundMoved = true;
        backgroundRoutine.Dispose();
        backgroundRoutine = StartRoutine(*this, BackgroundMoveRoutine(true));
    }
}

void MainMenuManager::PlaceForMode() {
    // A mode without a row, such as `SkipMode` or `Blank`, leaves the canvas at its last depth.
    const std::pair<MenuMode, float> depths[] = {
        {MenuMode::Home, homeZ},     {MenuMode::Note, noteZ}, {MenuMode::Save, saveloadZ}, {MenuMode::Load, saveloadZ},
        {MenuMode::Config, configZ}, {MenuMode::Help, helpZ}, {MenuMode::Title, titleZ}};
    for (const auto& [mode, depth] : depths) {
        if (mode == m_mode) {
            menuCanvas->Object().SetLocalPosition({0, 0, depth});
        }
    }
    const int index = Engine::ToInt(m_mode);
    // `Blank` is -1 and fails the lower bound. A mode beyond the list, or with an empty entry,
    // likewise leaves the back button where it was.
    if (index >= 0 && index < std::ssize(backButtonTransforms) && backButtonTransforms[index]) {
        GameObject& back = backButton->Object();
        back.SetParent(backButtonTransforms[index], false);
        // The move to a new parent keeps the local pose, so an old offset and scale have to be
        // cleared for the button to sit exactly on its place.
        back.SetLocalPosition(Vector3(0));
        back.SetLocalScale(Vector3(1));
    }
}

Routine MainMenuManager::BackgroundMoveRoutine(bool open) {
    for (float progress = 0; progress < 1;) {
        // A frame of 0.02 s adds 0.1, so the movement takes about ten frames. The clamp makes the
        // last step land exactly on the end position, even after a frame longer than the whole
        // movement.
        progress = Engine::Clamp01(progress + Engine::Time::Delta() / BACKGROUND_MOVE_SECONDS);
        ShowBackground(open ? progress : 1 - progress);
        co_await Engine::NextFrame();
    }
}

// An openness of 0 is the home layout and 1 the save layout. With the default fields, 0.5 gives an
// offset of (0, -12.5), a scale of 1.1 and a size of 100 by 115. Each object keeps its own depth,
// and only frame A is resized as well as scaled.
void MainMenuManager::ShowBackground(float openness) const {
    for (const Ref<GameObject>& moved : {backGroundTransform, frameATransform, frameBTransform}) {
        moved->SetLocalPosition({Vector2(saveLoadBackgroundCenter) * openness, moved->LocalPosition().z});
    }
    for (const Ref<Engine::RectTransform>& scaled : {frameAScalerTransform, frameBScalerTransform}) {
        scaled->Object().SetLocalScale(Vector3(Engine::Lerp(1.0f, saveLoadFrameScaleRate, openness)));
    }
    frameAScalerTransform->SetSizeDelta(Engine::Lerp(Vector2(BACKGROUND_HOME_SIZE), saveLoadBackgroundSize, openness));
}

// Selection

void MainMenuManager::StartPreselection(Ref<Engine::Button> target) {
    // The handle is about to be overwritten, and two routines at once could select different
    // buttons.
    StopPreselection();
    m_preselection = StartRoutine(*this, MenuPlatform::Preselect(dummyButton, [target] { return target; }));
}

void MainMenuManager::StopPreselection() {
    if (m_preselection) {
        m_preselection.Dispose();
        // Disposing may cut the routine off midway, so the suppressions are lifted here on its
        // behalf.
        MenuPlatform::SuppressVibration(false);
        MenuPlatform::SuppressKeySelection(false);
    }
}

void MainMenuManager::SelectLastMode() {
    if (const Ref<Engine::Button> button = ButtonAt(Engine::ToInt(m_lastSelectedMode))) {
        StartPreselection(button);
    } else {
        // `Closed` and `Blank` are negative and have no button, so the dummy takes the selection.
        MenuPlatform::Select(dummyButton);
    }
}

void MainMenuManager::CallBack_SelectButton(std::string_view objectName) {
    // The object is looked up at once and only the selection waits. A name that is not found leads
    // to `Select` with no button.
    Engine::AfterSeconds(*this, SELECT_DELAY_SECONDS, [target = Object().FindDescendant(objectName)] {
        MenuPlatform::Select(target ? target->GetComponent<Engine::Button>() : nullptr);
    });
}

void MainMenuManager::CallBack_OnClickConfirmNoButton() {
    // In Save or Load the selection is left alone; in other modes No puts it on the Title button.
    if (!IsFileMode(m_mode)) {
        m_lastSelectedMode = MenuMode::Title;
        SelectLastMode();
    }
}

void MainMenuManager::Update() {
    // The keys walk the ring only, so they do nothing here while a panel or a question is open.
    if (!_isOpen || m_subMenus->IsOpenedSubMenu() || m_subMenus->IsOpenedConfirm()) {
        return;
    }
    using namespace MenuPlatform;
    const bool wasPressed = WasPressed(Buttons::Up) || WasPressed(Buttons::Down);
    if (m_keyRepeat.Update(wasPressed, IsHeld(Buttons::Up) || IsHeld(Buttons::Down), Engine::Time::Delta())) {
        // Up wins when both directions are down.
        const int step = WasPressed(Buttons::Up) || IsHeld(Buttons::Up) ? -1 : 1;
        // The walk does not wrap round: with nothing usable further on, the index stays and the
        // same button is selected again.
        _currentIndex = NextUsableButton(_currentIndex, step).value_or(_currentIndex);
        Select(ButtonAt(_currentIndex));
    }
}

Ref<Engine::Button> MainMenuManager::ButtonAt(int index) const {
    return index >= 0 && index < std::ssize(buttons) ? buttons[index] : nullptr;
}

// The search begins one step beyond `from`, skips empty and disabled entries, and gives up at
// either end of the list. `step` must not be zero, or it would never leave `from`.
std::optional<int> MainMenuManager::NextUsableButton(int from, int step) const {
    for (int index = from + step; index >= 0 && index < std::ssize(buttons); index += step) {
        if (buttons[index] && buttons[index]->IsInteractable()) {
            return index;
        }
    }
    return std::nullopt;
}

// Sounds

void MainMenuManager::PlaySeSelect() {
    // Returning before the flag is touched keeps the one muted focus sound in reserve until the
    // animation is over.
    if (m_preselection || m_subMenus->IsAnimating()) {
        return;
    }
    // A lowered flag swallows a single sound and is raised again in doing so, so the next focus is
    // heard.
    m_subMenus->EnableSelectSE() ? SystemSoundMenu::PlaySeSelect() : m_subMenus->SetEnableSelectSE(true);
}

} // namespace Halvern

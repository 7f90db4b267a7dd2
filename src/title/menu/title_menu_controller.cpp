/*
 * Runs the title menu: it wires the main buttons to their sub-menus, keeps one sub-menu current
 * and places the panel in front of the camera. Start picks the layout and the initial sub-menu
 * from the save data, and a frame later selects a button and builds the arrangement used for
 * selection inside sub-menus. Clicks go through OnSelectMenu to ToggleSubMenu, while back and
 * cancel presses arrive from TitleMenuInput and close the confirm dialog before the sub-menu.
 * Update also handles key navigation on phones and tells the platform whether a sub-menu is open.
 * The select sound can be muted once through flags on the sub-menus.
 */
#include "title/menu/title_menu_controller.h"

#include "audio/sound_manager.h"
#include "core/input/game_input_manager.h"
#include "core/platform/phone/vr_platform_none.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/menu/menu_platform.h"
#include "ingame/menu/panels/sub_menu_confirm.h"
#include "title/main_title_manager.h"

namespace Halvern {
namespace {

using Type = TitleMenuController::TitleMenuType;
using ClipName = TitleAudioComponent::ClipName;
using VRDeviceDefine::Buttons;

// Taken off cameraDistance at Start, which brings the panel nearer on phones.
constexpr float PHONE_DISTANCE_CUT = 0.2f;
/// In canvas units.
constexpr float LATER_BOOT_LIFT = 5;
/// How long the panel takes to fade away under the in-game menu, and back; about as long as the menu's dimming.
constexpr float UNDER_MENU_FADE_SECONDS = 0.2f;

// The lists are indexed by menu type and may be shorter than the enum or have empty entries. MAX,
// an index past the end and an empty entry all give null, so callers need one test.
template <typename T>
Ref<T> EntryOf(const std::vector<Ref<T>>& list, Type type) {
    const auto index = static_cast<size_t>(type);
    return type != Type::MAX && index < list.size() ? list[index] : nullptr;
}

bool IsOneOf(Type type, std::initializer_list<Type> types) {
    return std::ranges::find(types, type) != types.end();
}

// Scene references may be left empty, in which case nothing happens.
void Show(const Ref<GameObject>& object, bool isShown) {
    if (object) {
        object->SetActive(isShown);
    }
}

void Show(const Ref<MenuButtonFloater>& button, bool isShown) {
    if (button) {
        button->Object().SetActive(isShown);
    }
}

void HideAll(const std::vector<Ref<GameObject>>& objects) {
    for (const Ref<GameObject>& object : objects) {
        Show(object, false);
    }
}

} // namespace

ENGINE_COMPONENT(TitleMenuController);
ENGINE_COMPONENT(TitleMenuInput);

// The same flag decides in GetSelectButton which of the two button lists is wired.
bool TitleMenuController::IsUnLockedGalleryMode() {
    return GameData::Instance()->GetFlag(GameFlags::CompleteChapter1_1);
}

bool TitleMenuController::IsFirstBoot() {
    // Goes by the autosave alone: while its header is empty, the title counts as a first boot,
    // however often the game was started.
    return GameData::Instance()->FindHeaders().at(GameData::INDEX_AUTOSAVE).IsEmpty;
}

bool TitleMenuController::IsSkipNotifyNeeded() {
    const GameData& data = *GameData::Instance();
    return data.GetFlag(GameFlags::EndingNormal) && !data.GetFlag(GameFlags::SkipNoifyShowed);
}

bool TitleMenuController::IsSessionTitleShowed() {
    return LocalData::Instance()->IsSessionTitleShowed();
}

void TitleMenuController::SetIsSessionTitleShowed(bool isShowed) {
    LocalData::Instance()->SetIsSessionTitleShowed(isShowed);
}

void TitleMenuController::Describe(Engine::Fields& fields) {
    fields("_mainTitle", _mainTitle)("_canvasGroup", _canvasGroup)("_uiSoundSource", _uiSoundSource);
    fields("_backGuideUI", _backGuideUI)("_titleButtons", _titleButtons)("_titleButtonsFirst", _titleButtonsFirst);
    fields("_submenus", _submenus)("_subMenuConfirm", _subMenuConfirm);
    fields("_primaryMenuSetNormal", _primaryMenuSetNormal)("_primaryMenuSetFirst", _primaryMenuSetFirst);
    fields("_secondaryMenuSetNormal", _secondaryMenuSetNormal)("_secondaryMenuSetFirst", _secondaryMenuSetFirst);
    fields("firstBootButton", firstBootButton)("defaultBootButton", defaultBootButton);
    fields("_initialSubMenuFirst", _initialSubMenuFirst)("_initialSubMenuContinuous", _initialSubMenuContinuous);
    fields("_initialSubMenuSkipNotify", _initialSubMenuSkipNotify);
    fields("cameraLimit", cameraLimit)("cameraDistance", cameraDistance);
    m_keyRepeat.Describe(fields);
}

void TitleMenuController::DescribeActions(Engine::Actions& actions) {
    actions("OnSelectMenu", &TitleMenuController::OnSelectMenu);
    actions("OnPressBackButton", &TitleMenuController::OnPressBackButton);
}

bool TitleMenuController::IsOpenedSubMenu(Type type) const {
    return HasSubMenu(type) && GetSubMenu(type)->IsVisible();
}

bool TitleMenuController::IsOpenedConfirm() const {
    return _subMenuConfirm->IsVisible();
}

bool TitleMenuController::IsRootMenu() const {
    // _currentInitialMenu is whichever sub-menu Start chose, so the answer depends on the save
    // data as well as on the type.
    return IsOneOf(_currentSubMenu, {Type::NewGame, Type::SkipNotify, _currentInitialMenu});
}

Ref<SubMenuBase> TitleMenuController::GetSubMenu(Type type) const {
    return EntryOf(_submenus, type);
}

Ref<MenuButtonFloater> TitleMenuController::GetSelectButton(Type type) const {
    return EntryOf(IsUnLockedGalleryMode() ? _titleButtons : _titleButtonsFirst, type);
}

// Setting up

void TitleMenuController::Start() {
    // These buttons are switched before PreparePlatform and MoveIndex, since both of them skip
    // inactive buttons.
    Show(EntryOf(_titleButtons, Type::Store), false);
    Show(EntryOf(_titleButtons, Type::Quit), !GameDefine::IsMobile());
    Show(EntryOf(_titleButtons, Type::SkipNotify), !IsFirstBoot() && IsSkipNotifyNeeded());
    Show(_backGuideUI, false);
    PreparePlatform();
    camera = Engine::Camera::Main();
    // Kept before Update first turns the object, as Update adds these angles to the camera's.
    defaultTitleAngle = Object().EulerAngles();
    WireButtons();
    WireSubMenus();
    IsFirstBoot() ? ShowFirstBoot() : ShowLaterBoot();
    // Until this runs, _menuArrangement is empty and OnSubMenuShown returns early.
    Engine::Streams::NextFrame().Subscribe(*this, [this] {
        SelectMainButton(IsFirstBoot() ? Type::NewGame : Type::Continue);
        CreateMenuArrangement();
    });
    // Puts the index on the first active button past its initial value, so it depends on the
    // layout chosen above.
    MoveIndex(1);
    if (GameDefine::IsMobile()) {
        cameraDistance -= PHONE_DISTANCE_CUT;
    }
}

void TitleMenuController::PreparePlatform() {
    const Ref<VRPlatformNone> platform = VRPlatformNone::Current();
    if (!platform) {
        return;
    }
    std::vector<Ref<Engine::Button>> besideSubMenus;
    for (const Type type : {Type::Chapter, Type::Quit}) {
        const Ref<MenuButtonFloater> button = EntryOf(_titleButtons, type);
        // A button hidden by Start, such as Quit on phones, is not handed to the platform.
        if (button && button->Object().IsActiveSelf()) {
            besideSubMenus.push_back(button->ButtonComponent());
        }
    }
    platform->SetTitleMainButtons(std::move(besideSubMenus));
    platform->DisableVibrate = true;
    platform->ResetCameraBaesRotation();
    platform->ResetCameraPosition();
    platform->SetLimitRotation(Vector2(0), cameraLimit);
}

// Wires the buttons of the list in use. Before the gallery is unlocked, a type found only in the
// full list has its button disabled instead of hidden; once unlocked, both lookups read the same
// list and the second branch finds nothing.
void TitleMenuController::WireButtons() {
    for (int index = 0; index < Engine::ToInt(Type::MAX); ++index) {
        const auto type = static_cast<Type>(index);
        if (const Ref<MenuButtonFloater> button = GetSelectButton(type)) {
            button->ClickObservable().Subscribe(*this, [this, type] {
                PlaySeDecide();
                OnSelectMenu(type);
            });
            button->AcceptedForcusObservable().Subscribe(*this, [this] { PlaySeSelect(); });
        } else if (const Ref<MenuButtonFloater> unearned = EntryOf(_titleButtons, type)) {
            unearned->ToggleEnabled(false);
        }
    }
}

void TitleMenuController::WireSubMenus() {
    const Ref<ISoundableMenu> sound(this, *this);
    for (const Ref<SubMenuBase>& subMenu : _submenus) {
        if (!subMenu) {
            continue;
        }
        subMenu->SetSoundableMenu(sound);
        // _currentInitialMenu is read when a sub-menu ends, not here, so it does not matter that
        // Start sets it after this wiring.
        subMenu->EndSubmenuObservable().Subscribe(*this, [this] { ToggleSubMenu(_currentInitialMenu); });
        subMenu->ConfirmRequestedObservable().Subscribe(
            *this, [this](const SubMenuBase::ConfirmParam& question) { OpenConfirm(question); });
    }
    _subMenuConfirm->SetSoundableMenu(sound);
}

void TitleMenuController::ShowFirstBoot() {
    HideAll(defaultBootButton);
    Show(_primaryMenuSetNormal, false);
    Show(_primaryMenuSetFirst, true);
    _currentInitialMenu = _initialSubMenuFirst;
}

void TitleMenuController::ShowLaterBoot() {
    HideAll(firstBootButton);
    const Vector3 position = _secondaryMenuSetFirst->LocalPosition();
    // Raises the set by the lift, for example from y -40 to -35, and puts its z at 0.
    _secondaryMenuSetFirst->SetLocalPosition({position.x, position.y + LATER_BOOT_LIFT, 0});
    SetIsSessionTitleShowed(true);
    const bool owesNotice = IsSkipNotifyNeeded();
    Show(_primaryMenuSetFirst, false);
    // While the notice is owed, both normal sets stay hidden and the notice becomes the sub-menu
    // that others return to.
    Show(_primaryMenuSetNormal, !owesNotice);
    Show(_secondaryMenuSetNormal, !owesNotice);
    _currentInitialMenu = owesNotice ? _initialSubMenuSkipNotify : _initialSubMenuContinuous;
}

void TitleMenuController::CreateMenuArrangement() {
    SubMenuBase::Buttons buttons = _titleButtons;
    buttons.insert(buttons.end(), _titleButtonsFirst.begin(), _titleButtonsFirst.end());
    _menuArrangement.emplace(std::move(buttons));
}

void TitleMenuController::OnDisable() {
    if (const Ref<VRPlatformNone> platform = VRPlatformNone::Current()) {
        // Lifts the limit set in PreparePlatform, so that it does not outlast the title.
        platform->ResetLimitRotation();
        // The title is usually left with a sub-menu open.
        platform->IsOpeningTitleSubMenu = false;
    }
}

// Sub-menus

void TitleMenuController::ToggleInteractable(bool flag) {
    _canvasGroup->SetInteractable(flag);
    _canvasGroup->SetBlocksRaycasts(flag);
}

// A sub-menu of its own comes first, even for Config. A type with neither does nothing.
void TitleMenuController::OnSelectMenu(Type type) {
    if (HasSubMenu(type)) {
        ToggleSubMenu(type);
    } else if (type == Type::Config) {
        _mainTitle->OpenConfigMenu();
    }
}

// Switches to a sub-menu rather than toggling it: given the one already open, it hides it and
// shows it again. An open confirm dialog is cancelled first, since its question belongs to the
// sub-menu being left. The type becomes current even if it has no sub-menu.
void TitleMenuController::ToggleSubMenu(Type type) {
    if (IsOpenedConfirm()) {
        ForceCloseConfirm();
    }
    if (const Ref<SubMenuBase> current = GetSubMenu(_currentSubMenu)) {
        current->SetVisible(false);
    }
    if (const Ref<SubMenuBase> next = GetSubMenu(type)) {
        next->SetVisible(true);
        // First ends the subscription after one animation, so repeated openings do not pile up
        // handlers.
        next->FinishAnimObservable().First().Subscribe(*this, [this, type] { OnSubMenuShown(type); });
    }
    _currentSubMenu = type;
}

void TitleMenuController::OnSubMenuShown(Type type) {
    if (!_menuArrangement) {
        return;
    }
    // GetSubMenu cannot be null here, because ToggleSubMenu subscribes only for a sub-menu it has
    // found.
    _menuArrangement->SetSubMenuBottons(GetSubMenu(type)->GetAllButtons());
    const Ref<MenuButtonFloater>& first = _menuArrangement->GetSelect();
    // Phones and the four listed types keep the selection they have.
    if (!GameDefine::IsMobile() && first && !IsOneOf(type, {Type::Store, Type::NewGame, Type::Config, Type::Quit})) {
        MenuPlatform::Select(first->ButtonComponent());
    }
}

void TitleMenuController::OnPressBackButton() {
    // One press closes one layer: the dialog first, and the sub-menu on the next press. With
    // neither open, the press is silent.
    if (IsOpenedConfirm()) {
        ForceCloseConfirm();
    } else if (OnCancelSubMenu()) {
        PlaySeCancel();
        // OnCancelSubMenu does not clear _currentSubMenu itself, which is how the selection can
        // return to the matching main button.
        SelectMainButton(_currentSubMenu);
    }
}

bool TitleMenuController::OnCancelSubMenu() {
    if (!IsOpenedAnySubMenu()) {
        return false;
    }
    SubMenuBase& subMenu = *GetSubMenu(_currentSubMenu);
    subMenu.SetVisible(false);
    // The sub-menu is already hidden by now. Its answer decides whether the caller plays the
    // cancel sound and moves the selection.
    return subMenu.OnCancelButton();
}

void TitleMenuController::OpenConfirm(const SubMenuBase::ConfirmParam& conf) {
    PlaySeConfirm();
    _subMenuConfirm->SetVisible(true);
    _subMenuConfirm->SetParam(conf);
}

void TitleMenuController::ForceCloseConfirm() {
    // Goes through the dialog's own cancel handling instead of merely hiding it.
    _subMenuConfirm->OnCancelButton();
}

// Selection

void TitleMenuController::SelectMainButton(Type type) const {
    // A type without a button in this list leaves the selection as it was.
    if (const Ref<MenuButtonFloater> button = EntryOf(_titleButtons, type)) {
        MenuPlatform::Select(button->ButtonComponent());
    }
}

void TitleMenuController::CallBack_SetSelectButton(const Ref<GameObject>& object) {
    MenuPlatform::Select(object ? object->GetComponent<Engine::Button>() : nullptr);
}

void TitleMenuController::Update() {
    const GameObject& eye = camera->Object();
    // The panel follows the view: it lies along the camera's forward direction, measured from the
    // world origin, and turns with the camera on top of its own starting angles.
    Object().SetPosition(eye.Forward() * cameraDistance);
    Object().SetEulerAngles(eye.LocalEulerAngles() + defaultTitleAngle);
    Show(_backGuideUI, IsOpenedAnySubMenu());
    _backGuideUI->ToggleEnabled(!IsOpenedConfirm());
    FadeUnderMenu();
    if (const Ref<VRPlatformNone> platform = VRPlatformNone::Current()) {
        // SubTitleMenuPrivacyAndLicence reads this flag to hide its links.
        platform->IsOpeningTitleSubMenu = IsOpeningSubMenu();
        if (platform->LastInputType() == VRDeviceDefine::InputType::Touch) {
            isTouch = true;
        } else {
            InputProcess();
        }
    }
}

void TitleMenuController::FadeUnderMenu() const {
    // The settings, which the in-game menu shows over the title, would otherwise stand among its dimmed labels.
    const bool isUnderMenu = MainMenuManager::HasInstance() && MainMenuManager::Instance()->IsOpened();
    // The share of the whole fade that this frame covers: a frame of 0.02 seconds gives 0.1, so a
    // full fade takes ten such frames.
    const float step = Engine::Time::Delta() / UNDER_MENU_FADE_SECONDS;
    _canvasGroup->SetAlpha(Engine::MoveTowards(_canvasGroup->Alpha(), isUnderMenu ? 0.0f : 1.0f, step));
}

void TitleMenuController::InputProcess() {
    // The first key after a touch only brings the cursor back.
    if (IsOpeningSubMenu() || std::exchange(isTouch, false)) {
        return;
    }
    // Up wins if both directions are down. A fresh press is passed on separately from a held key,
    // so that m_keyRepeat can tell a first step from a repeat.
    const bool isUp = MenuPlatform::WasPressed(Buttons::Up) || MenuPlatform::IsHeld(Buttons::Up);
    const bool wasPressed = MenuPlatform::WasPressed(Buttons::Up) || MenuPlatform::WasPressed(Buttons::Down);
    if (m_keyRepeat.Update(wasPressed, isUp || MenuPlatform::IsHeld(Buttons::Down), Engine::Time::Delta())) {
        MoveIndex(isUp ? -1 : 1);
        SelectMainButton(static_cast<Type>(_currentIndex));
    }
}

// Looks for the next active button in the given direction. From 2 with step 1, if 3 is inactive
// and 4 is active, the index becomes 4. At either end it stays where it is, without wrapping.
void TitleMenuController::MoveIndex(int step) {
    for (int index = _currentIndex + step; index >= 0 && index < std::ssize(_titleButtons); index += step) {
        // Activity in the hierarchy also rules out buttons whose parent set is hidden.
        if (_titleButtons[index] && _titleButtons[index]->Object().IsActiveInHierarchy()) {
            _currentIndex = index;
            return;
        }
    }
}

// Sounds

void TitleMenuController::PlaySeSelect() {
    // The first selection makes no sound and instead lifts the suppression of vibration. For Help
    // the mute is not even asked for, so its flags are not used up.
    if (!std::exchange(firstSelect, true)) {
        MenuPlatform::SuppressVibration(false);
    } else if (_currentSubMenu == Type::Help || !TakeSelectMute()) {
        _mainTitle->PlaySound(ClipName::Select);
    }
}

// Answers whether this select sound is to be skipped, and uses up the mute in doing so. A false
// EnableSelectSE silences one selection and then turns true. With Load current, its confirm dialog
// open and both flags false, two selections are silent and the third sounds.
bool TitleMenuController::TakeSelectMute() {
    const Ref<SubMenuBase> subMenu = GetSubMenu(_currentSubMenu);
    if (subMenu && !std::exchange(subMenu->EnableSelectSE, true)) {
        // For Quit one silent selection clears both mutes, so the next one sounds even with the
        // dialog open.
        _subMenuConfirm->EnableSelectSE |= _currentSubMenu == Type::Quit;
        return true;
    }
    return IsOneOf(_currentSubMenu, {Type::Load, Type::Chapter, Type::Quit}) && IsOpenedConfirm() &&
           !std::exchange(_subMenuConfirm->EnableSelectSE, true);
}

void TitleMenuController::PlaySeDecide() {
    _mainTitle->PlaySound(ClipName::Decide);
}

void TitleMenuController::PlaySeCancel() {
    _mainTitle->PlaySound(ClipName::Cancel);
}

void TitleMenuController::PlaySeConfirm() {
    SoundManager::SE().PlaySystem(SoundDefine::SystemSE::Menu_Confirm, _uiSoundSource);
}

void TitleMenuController::PlaySeError() {
    SoundManager::SE().PlaySystem(SoundDefine::SystemSE::Menu_Error, _uiSoundSource);
}

void TitleMenuController::PlaySePaging() {
    SoundManager::SE().PlaySystem(SoundDefine::SystemSE::Message_Log, _uiSoundSource);
}

void TitleMenuInput::DescribeActions(Engine::Actions& actions) {
    actions("OnCancelButtonPressed", &TitleMenuInput::OnCancelButtonPressed);
}

void TitleMenuInput::OnUpdate(float /*delta*/) {
    using VRDeviceDefine::HandType;
    const GameInputManager& input = *GameInputManager::Instance();
    // The device's back button has its own meaning at the root, where the input manager handles
    // it. Deeper in, it does the same as Cancel.
    if (input.IsMovileDevice() && input.GetVRButtonDown(HandType::Both, Buttons::DeviceBack)) {
        m_menu->IsRootMenu() ? input.OnBackFromRoot() : m_menu->OnPressBackButton();
    } else if (input.GetVRButtonDown(HandType::Both, Buttons::Cancel)) {
        m_menu->OnPressBackButton();
    }
}

} // namespace Halvern

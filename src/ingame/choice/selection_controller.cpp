/*
 * Runs a choice from the opening fade until its index is emitted. `StartSelection` creates
 * `m_choice`, `ShowOptions` then fills `_selections`, and `Update` keeps the cursors and the
 * current target in step with them. A click and `DisposeSelection` both go through `Decide`, which
 * ends the pointer subscriptions and tells the targets, and then `EndSelection`, which destroys
 * the targets and emits. After a click outside the finale, the closing fade lies between these
 * two.
 */
#include "ingame/choice/selection_controller.h"

#include "audio/sound_manager.h"
#include "commands/choice_command.h"
#include "core/app/fade_manager.h"
#include "core/app/master_manager.h"
#include "core/input/game_input_manager.h"
#include "core/input/laser/game_input_helper.h"
#include "core/input/laser/laser_pointer_event_data.h"
#include "core/platform/phone/dummy_hand_mover.h"
#include "core/platform/phone/vr_platform_none.h"
#include "core/platform/play_area_manager.h"
#include "data/local_data.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/collider.h"
#include "engine/ui/rect_transform.h"
#include "ingame/choice/selection_object.h"
#include "ingame/choice/selection_subject.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/stage/in_game_manager.h"
#include "scenario/engine/scenario_exceptions.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {
namespace {

using LaserPointerEventDataExtension::GetLaserController;
using SoundDefine::SystemSE;
using VRDeviceDefine::Buttons;

bool IsMenuOpened() {
    return GameInputManager::Instance()->IsMenuOpened();
}

bool IsPressed(Buttons button) {
    return GameInputManager::Instance()->GetVRButtonDown(VRDeviceDefine::HandType::Both, button);
}

void PointHandsAt(const SelectionObject& target) {
    if (const Ref<VRPlatformNone> phone = VRPlatformNone::Current()) {
        phone->SelectWorldObject(target.Object());
    }
}

float ScreenX(const SelectionObject& target) {
    return PlayAreaManager::Instance()->EyeCamera()->WorldToScreenPoint(target.Object().Position()).x;
}

} // namespace

ENGINE_COMPONENT(SelectionController);

void SelectionController::Describe(Engine::Fields& fields) {
    fields("_charaSelectionTemplate", _charaSelectionTemplate)("_propSelectionTemplate", _propSelectionTemplate);
    fields("_focusupSelectionTemplate", _focusupSelectionTemplate)("_selfSelectionTemplate", _selfSelectionTemplate);
    fields("_fadeStartDuration", _fadeStartDuration)("_fadeEndDuration", _fadeEndDuration);
    fields("_outlineSize", _outlineSize)("_colorHover", _colorHover);
    fields("_colorWaiting1", _colorWaiting1)("_colorWaiting2", _colorWaiting2);
    fields("guideObject", guideObject)("guideCanvasGroup", guideCanvasGroup);
    fields("canvasRect", canvasRect)("frameObject", frameObject)("frameRect", frameRect);
    m_cursors.Describe(fields);
}

IFader& SelectionController::Fader() {
    return *FadeManager::Instance()->sceneFader;
}

void SelectionController::Start() {
    const GameObject& platform = PlayAreaManager::Instance()->InputVR()->Object();
    // Inactive hands are searched too, since the list is built once and serves each later choice.
    dummyHandMovers = platform.GetComponentsInChildren<DummyHandMover>(Engine::Search::IncludeInactive);
    MasterManager::Instance()->OnBeforeExitFade().Subscribe(*this, [this] { DisposeSelection(); });
    MainMenuManager::Instance()->OnToggleMenu().Subscribe(*this, [this](bool isOpened) {
        // Once decided, the targets have been told of their end, and closing the menu must not
        // make them interactable again.
        if (IsSelecting() && !_isDecided) {
            OnToggleMenu(isOpened);
        }
    });
}

void SelectionController::StartSelection(const CommandSelection& command) {
    m_choice = std::make_unique<Engine::Owner>();
    m_isFinale = command.SelectionMode == SelectionDefines::Modes::Finale;
    _isDecided = false;
    SetHandsSelecting(true);
    // With a fade already visible the first half of the dip is skipped. Otherwise the step holds
    // its own copy of the command, because it runs after this call has returned.
    if (Fader().IsFadeVisible()) {
        ShowOptions(command);
    } else {
        Fader().StartFade(ColorDefine::Black, _fadeStartDuration, false,
                          WhileChoiceRuns([this, command] { ShowOptions(command); }));
    }
}

std::function<void()> SelectionController::WhileChoiceRuns(std::function<void()> step) const {
    // The reference is to the `Owner` of this very choice. If the choice is dropped and another
    // one started before the fader runs the step, the reference is empty and nothing happens,
    // whereas a test of `m_choice` would let the old step into the new choice.
    return [choice = Ref<Engine::Owner>(*m_choice), step = std::move(step)] {
        if (choice) {
            step();
        }
    };
}

void SelectionController::ShowOptions(const CommandSelection& command) {
    int index = 0;
    for (const SelectionOptions& option : command.ShownOptions()) {
        if (const std::optional<SelectionSubject> subject =
                SelectionSubject::Find(option, _outlineSize, command.Source())) {
            AddTarget(index, TemplateFor(option.SelectType()), *subject);
        }
        // Options that are left out are counted too, so the index stays the position among the
        // shown options: if the second of three has no subject, the targets carry 0 and 2.
        ++index;
    }
    if (_selections.empty()) {
        // The choice is torn down and has emitted its -1 before the scenario is stopped.
        DisposeSelection();
        InGameManager::Timeline()->EmergencyStop(CommandFailedException(command, "選べる選択肢がありません"));
        return;
    }

    frameObject->SetActive(true);
    guideObject->SetActive(true);
    // The cursor arrives as if on the left, or the upper, target; several targets then have it move to the current.
    m_cursors.PlaySelect(true, FinalSelection);
    // The menu may have been opened during the fade, when there were no targets to switch off yet,
    // so the new ones are brought in line with it here.
    OnToggleMenu(IsMenuOpened());
    Fader().StartFade(ColorDefine::TransparentBlack, _fadeStartDuration, true);
    if (IsNeedGeneralEffects()) {
        SoundManager::SE().PlaySystem(SystemSE::Selection_Show);
    }
}

const SelectionObject& SelectionController::TemplateFor(SelectionDefines::TargetTypes type) const {
    switch (type) {
        case SelectionDefines::TargetTypes::Chara: return *_charaSelectionTemplate;
        case SelectionDefines::TargetTypes::Prop: return *_propSelectionTemplate;
        case SelectionDefines::TargetTypes::FocusUp: return *_focusupSelectionTemplate;
        // `SelectType` casts a plain int from the row, so a number outside the enumeration also
        // ends up here.
        default: return *_selfSelectionTemplate;
    }
}

void SelectionController::AddTarget(int index, const SelectionObject& targetTemplate, const SelectionSubject& subject) {
    SelectionObject& target = *targetTemplate.Object().Instantiate(Object())->GetComponent<SelectionObject>();
    target.SelectionIndex = index;
    target.ColorWaiting1 = _colorWaiting1;
    target.ColorWaiting2 = _colorWaiting2;
    target.SetParentTransform(subject.anchor);
    target.SetLaserToTransform(subject.aim);
    TintSubject(target, subject);
    FollowPointer(target);
    // The main cursor serves the first target and the copies serve the others. The new target must
    // not be in `_selections` yet, or the first one would get a copy as well.
    if (GameDefine::IsMobile() && !_selections.empty()) {
        m_cursors.AddExtra(target, *_selections.front());
    }
    _selections.emplace_back(target);
}

void SelectionController::TintSubject(SelectionObject& target, const SelectionSubject& subject) const {
    // The closure keeps a copy of the tint function, as the subject lives only for one pass of the
    // loop in `ShowOptions`.
    const auto tint = [&target, tint = subject.tint](const Color& color) { tint(target, color); };
    target.GradiateColorObservable().Subscribe(*m_choice, tint);
    target.OnSelectionEnter().Subscribe(*m_choice, [this, tint] { tint(_colorHover); });
    // Owned by the controller and not by `m_choice`: `Decide` ends the activities of `m_choice`
    // before it calls `EndSelection` on the targets, so a subscription held there would miss this
    // event and the subject would never be released.
    target.EndSelectionObservable().Subscribe(*this, [this, &target, subject](bool isChosen) {
        if (isChosen && subject.staysLitWhenChosen) {
            subject.tint(target, _colorHover);
        } else {
            subject.release(target);
        }
    });
}

void SelectionController::FollowPointer(SelectionObject& target) {
    target.OnSelectionEnter().Subscribe(*m_choice, [this, &target](const Engine::PointerEventData& pointer) {
        if (IsNeedGeneralEffects()) {
            SoundManager::SE().PlaySystem(SystemSE::Selection_Select, target.SelectionAudioSource());
        }
        GameInputHelper::VibrateLaserForFocus(GetLaserController(pointer));
        _subjectPointerEnterSelection.Emit(target.SelectionIndex);
    });
    target.OnSelectionExit().Subscribe(*m_choice,
                                       [this, &target] { _subjectPointerExitSelection.Emit(target.SelectionIndex); });
    target.OnSelectionDown().Subscribe(*m_choice, [](const Engine::PointerEventData& pointer) {
        GameInputHelper::VibrateLaserForPress(GetLaserController(pointer));
    });
    // The click leads to `Decide`, which ends this subscription along with those of the other
    // targets, so a choice takes one click only.
    target.OnSelectionClick().Subscribe(*m_choice, [this, &target] { OnSelected(target); });
}

// Swaps the two kinds of laser: an open menu gets the play area's, a closed one the targets' own.
// In the finale the targets' lasers stay off either way.
void SelectionController::OnToggleMenu(bool isOpened) const {
    PlayAreaManager::Instance()->ToggleLaserVisible(isOpened);
    for (const Ref<SelectionObject>& target : _selections) {
        if (target) {
            target->SetInterractable(!isOpened);
            target->SetLaserVibisle(!isOpened && IsNeedSelectionLaser());
        }
    }
}

void SelectionController::SetHandsSelecting(bool isSelecting) const {
    for (const Ref<DummyHandMover>& hand : dummyHandMovers) {
        hand->IsSelecting = isSelecting;
    }
}

void SelectionController::Update() {
    const bool isMenuOpened = IsMenuOpened();
    guideCanvasGroup->SetAlpha(isMenuOpened ? 0.0f : 1.0f);
    // Nothing below runs under an open menu, so a button pressed there cannot move the current
    // target.
    if (isMenuOpened) {
        return;
    }
    // A target goes with its subject.
    std::erase(_selections, nullptr);
    // From here on no entry is null, which `UpdateCursors` relies on when it takes the front
    // target and dereferences each of them.
    if (!_selections.empty()) {
        frameRect->SetSize(canvasRect->Size());
        UpdateCursors();
    }
}

void SelectionController::UpdateCursors() {
    m_cursors.SetMainVisible(true);
    // The player's own target is moved first, because `OrderFirstTwo` compares where the targets
    // stand on the screen.
    for (const Ref<SelectionObject>& target : _selections) {
        m_cursors.KeepUnderCursor(*target);
    }
    OrderFirstTwo();
    // Empty at the first update of a choice, and again when the current target has gone with its
    // subject.
    if (!currentSelectObj) {
        MakeCurrent(_selections.front());
    }
    if (!_isDecided && right) {
        NavigateByButtons();
    }
    // After the decision the main cursor stays where `OnSelected` put it, except on mobile, where
    // it is still placed on the current target.
    if (!_isDecided || GameDefine::IsMobile()) {
        m_cursors.PlaceMain(*currentSelectObj);
    }
    m_cursors.PlaceExtras();
    // A finger that is down aims the hands itself.
    if (!Engine::Input::GetKey(Engine::KeyCode::Mouse0)) {
        PointHandsAt(*currentSelectObj);
    }
}

// The order is settled once both are set, and does not flip when the camera turns later. With the
// first target at x = 900 and the second at x = 300, the second becomes `left`. If either
// disappears, both are assigned anew from what remains.
void SelectionController::OrderFirstTwo() {
    if (left && right) {
        return;
    }
    left = _selections.front();
    right = _selections.size() > 1 ? _selections[1] : nullptr;
    if (right && ScreenX(*right) < ScreenX(*left)) {
        std::swap(left, right);
    }
}

// Needs both targets: the caller has tested `right`, and `OrderFirstTwo` sets `left` whenever it
// sets `right`. If both buttons go down in the same frame, left or up wins.
void SelectionController::NavigateByButtons() {
    const bool goesLeft = IsPressed(FinalSelection ? Buttons::Up : Buttons::Left);
    if (!goesLeft && !IsPressed(FinalSelection ? Buttons::Down : Buttons::Right)) {
        return;
    }
    // In the final choice one target stands in the way of the other.
    if (const auto capsule = left->GetComponent<Engine::CapsuleCollider>(); capsule && FinalSelection) {
        // Going down switches the upper target's collider off, and the next press up brings it
        // back.
        capsule->SetEnabled(goesLeft);
    }
    MakeCurrent(goesLeft ? left : right);
}

void SelectionController::MakeCurrent(const Ref<SelectionObject>& target) {
    // The exchange stores the new target and returns the former one, so a press towards the target
    // that is already current replays nothing.
    if (std::exchange(currentSelectObj, target) != target) {
        if (_selections.size() > 1) {
            m_cursors.PlaySelect(target == left, FinalSelection);
        }
        PointHandsAt(*target);
    }
}

void SelectionController::OnSelected(const SelectionObject& target) {
    if (IsNeedGeneralEffects()) {
        SoundManager::SE().PlaySystem(SystemSE::Selection_Decide, target.SelectionAudioSource());
    }
    // The click may have hit a target other than the current one, so the main cursor moves there
    // before it fades out.
    m_cursors.PlaceMain(target);
    m_cursors.FadeOut();
    _isDecided = true;
    Decide(target.SelectionIndex);
    if (m_isFinale) {
        EndSelection();
    } else {
        // `m_choice` lives on until the fade is over, so `IsSelecting` still holds. If
        // `DisposeSelection` comes in between, it ends the choice at once and this step does
        // nothing.
        Fader().StartFade(ColorDefine::Black, _fadeEndDuration, false, WhileChoiceRuns([this] { EndSelection(); }));
    }
}

void SelectionController::DisposeSelection() {
    if (IsSelecting()) {
        m_cursors.SetMainVisible(false);
        // During the closing fade this replaces the index already picked, both in `LocalData` and
        // in what is emitted.
        Decide(GameDefine::INVALID_VALUE);
        EndSelection();
    }
}

void SelectionController::Decide(int index) {
    _selectedIndex = index;
    LocalData::Instance()->SetLastSelectionIndex(index);
    m_choice->EndActivities();
    for (const Ref<SelectionObject>& target : _selections) {
        // A target may have gone with its subject since the last `Update` cleared the list.
        if (target) {
            target->EndSelection(target->SelectionIndex == index);
        }
    }
    // The callback uses nothing of this controller, so it does not depend on the controller still
    // being there a frame later.
    Engine::AfterFrames(*PlayAreaManager::Instance(), 1, [] { PlayAreaManager::Instance()->ToggleLaserVisible(true); });
}

void SelectionController::EndSelection() {
    frameObject->SetActive(false);
    guideObject->SetActive(false);
    m_cursors.DestroyExtras();
    for (const Ref<SelectionObject>& target : std::exchange(_selections, {})) {
        if (target) {
            target->Object().Destroy();
        }
    }
    left = right = currentSelectObj = nullptr;
    m_choice = nullptr;
    SetHandsSelecting(false);
    // Emitted last, with the state already reset: a subscriber may start the next choice from
    // within this event, and any clearing done afterwards would hit that new choice.
    _subjectEndSelection.Emit(_selectedIndex);
}

} // namespace Halvern

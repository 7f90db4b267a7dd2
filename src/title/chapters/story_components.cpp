/*
 * Gathers helpers that tie story scenes to the camera, the choices and the player's avatar.
 * FinalSelectionController tells the choices whether the true route is open, which takes all the
 * listed ending flags, and reacts to prop actions by storing an answer or arming hand motions for
 * the pointer. StartFirstEnding changes the eye camera's far clip for as long as it lives. Others
 * unlock an achievement, aim a look-at at the eye and fill a help panel.
 */
#include "title/chapters/story_components.h"

#include "characters/avatar/player_avater.h"
#include "characters/avatar/player_avater_resource_controller.h"
#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/localize/localize_manager.h"
#include "foundation/utility/platform_utility.h"
#include "ingame/choice/selection_controller.h"
#include "ingame/stage/in_game_manager.h"
#include "ingame/stage/main_position.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {
namespace {

constexpr std::array CHARACTER_ENDINGS{GameFlags::EndingEdravine, GameFlags::EndingIshmore, GameFlags::EndingGalloway,
                                       GameFlags::EndingHarrode, GameFlags::EndingDelphy};
constexpr int ANSWER_ACTION = 0;
constexpr int ARM_HAND_ACTION = 1;
constexpr int SELF_OPTION = 1;
constexpr float HAND_FADE_SECONDS = 0.2f;

/// Empty outside play, and while play is being taken down.
Ref<SelectionController> Choices() {
    const Ref<TimelinePlayer> player = InGameManager::HasInstance() ? InGameManager::Timeline() : nullptr;
    return player ? &player->SelectionProcessor() : nullptr;
}

void MoveHand(AvaterTrackTypes track, int motion) {
    PlayerAvater& avatar = *MainPosition::Avater();
    avatar.SetRotationEnableWithFade(AvaterParts::Hand, track, HAND_FADE_SECONDS);
    // The rotation fade is set even when the avatar has no hand object; only the animation needs
    // one.
    if (const Ref<AvaterHandObject> hand = avatar.AvaterResources()->HandObject()) {
        hand->PlayAnimation(motion, false, true);
    }
}

} // namespace

ENGINE_COMPONENT(StartFirstEnding);
ENGINE_COMPONENT(FinalFlagEnabler);
ENGINE_COMPONENT(FinalSelectionController);
ENGINE_COMPONENT(SetLookAtPlayer);
ENGINE_COMPONENT(FirstHelpPropController);
ENGINE_COMPONENT(DelphyShowerGuard);

void StartFirstEnding::Start() {
    MainCamera = PlayAreaManager::Instance()->EyeCamera();
    // Saved before the override, because OnDestroy can restore only what was noted here.
    DefaultFarClipPlane = MainCamera->FarClip();
    MainCamera->SetFarClip(EndingCameraFarClipPlane);
    Log::Info("<b>Farclip Cutscene</b>: {0} -> {1}", DefaultFarClipPlane, EndingCameraFarClipPlane);
}

void StartFirstEnding::OnDestroy() {
    // Empty if Start has not run, and then there is no noted value to restore.
    if (MainCamera) {
        MainCamera->SetFarClip(DefaultFarClipPlane);
        Log::Info("<b>Farclip Cutscene</b>: {1} -> {0}", DefaultFarClipPlane, EndingCameraFarClipPlane);
    }
}

void FinalFlagEnabler::Start() {
    PlayAreaManager::Instance()->UnlockAchievement(AchievementDefine::Keys::ACH_VELTRIS_COMPLETE_02_11);
}

bool FinalSelectionController::IsTrueRouteAvailable() {
    return std::ranges::all_of(CHARACTER_ENDINGS, [](GameFlags flag) { return GameData::Instance()->GetFlag(flag); });
}

void FinalSelectionController::Awake() {
    GetComponent<BaseProp>()->OnAction().Subscribe(*this, [this](const PropActionParam& action) {
        if (action.Index == ANSWER_ACTION) {
            // Four endings out of five still give 0; the fifth turns the answer to 1.
            LocalData::Instance()->SetLastSelectionIndex(IsTrueRouteAvailable() ? 1 : 0);
        } else if (action.Index == ARM_HAND_ACTION && Choices()) {
            // Choices() has just been tested, which ArmHandMotion relies on when it dereferences
            // it.
            ArmHandMotion();
        }
    });
}

void FinalSelectionController::Update() {
    if (const Ref<SelectionController> choices = Choices()) {
        // Written in every update, so a flag that changes or a player that appears later is taken
        // up.
        choices->FinalSelection = IsTrueRouteAvailable();
    }
}

void FinalSelectionController::OnDisable() {
    if (const Ref<SelectionController> choices = Choices()) {
        // Withdrawn here, or the choices would keep the last value that Update wrote.
        choices->FinalSelection = false;
    }
}

void FinalSelectionController::ArmHandMotion() const {
    const SelectionController& choices = *Choices();
    const auto onSelf = [&](const Stream<int>& pointer, AvaterTrackTypes track, int motion) {
        // Each arming lasts for one selection: both subscriptions end with it, so the next
        // selection has to be armed by a new action.
        pointer.TakeUntil(choices.EndSelectionObservable())
            .Filter([](int option) { return option == SELF_OPTION; })
            .Subscribe(*this, [track, motion] { MoveHand(track, motion); });
    };
    onSelf(choices.PointerEnterSelectionObservable(), AvaterTrackTypes::HeadPositionAndRotation, _motionIdSelf);
    onSelf(choices.PointerExitSelectionObservable(), AvaterTrackTypes::HandPositionAndRotation, _motionIdNormal);
}

void SetLookAtPlayer::Start() {
    const Ref<Engine::Camera> eye = MainPosition::HasInstance() ? MainPosition::MainCamera() : Engine::Camera::Main();
    genericLookAt->SetLookAtTransform(eye->Object(), true);
}

void FirstHelpPropController::Describe(Engine::Fields& fields) {
    fields("_prop", _prop)("_targetImage", _targetImage)("_targetText", _targetText);
    fields("_spriteKeyPrefix", _spriteKeyPrefix)("_stringKeyNext", _stringKeyNext);
}

void FirstHelpPropController::Start() {
    // Waits for the first time that the prop becomes visible, so the panel is filled once and
    // later shows change nothing.
    _prop->ChangeVisibleObservable().Filter(std::identity()).First().Subscribe(*this, [this] { Fill(); });
}

void FirstHelpPropController::Fill() const {
    const LocalizeManager& localize = *LocalizeManager::Instance();
    _targetImage->SetSprite(
        localize.GetLocalizeSprite(_spriteKeyPrefix + Engine::EnumName(Brannock::InputIconTypeUtility::ToIconType())));
    // Format puts a sprite tag into the localized text, so that each language chooses where the
    // icon stands.
    _targetText->SetText(Format(localize.GetLocalizeString(_stringKeyNext), "<sprite=0>"));
}

} // namespace Halvern

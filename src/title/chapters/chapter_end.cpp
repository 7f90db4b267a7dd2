/*
 * Plays the scene that closes a chapter as one chain of routines. Run waits until its scene is
 * current, prepares the stage, fader and menu, reads SkipSubtitle and SkipConfirm from the waiting
 * command, and hands over to FirstPrepare. That shows the card between a fade in from black and a
 * fade back to black, and StartDialog then offers to save and waits for the menu to close. Both
 * the normal course and super auto mode finish in EndSpecialScene. The card itself follows the
 * camera on its own.
 */
#include "title/chapters/chapter_end.h"

#include "commands/scene_commands.h"
#include "core/app/fade_manager.h"
#include "core/app/master_manager.h"
#include "core/app/transition_manager.h"
#include "core/input/game_input_manager.h"
#include "core/platform/play_area_manager.h"
#include "data/local_data.h"
#include "data/localize/localize_manager.h"
#include "data/story/chapter_checker.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "foundation/timer.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/stage/game_window_positioner.h"
#include "ingame/stage/in_game_manager.h"
#include "ingame/stage/main_position.h"
#include "scenario/engine/special_scene_helper.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_player.h"

namespace Halvern {
namespace {

constexpr int SETTLE_FRAMES = 6;

IFader& SceneFader() {
    return *FadeManager::Instance()->sceneFader;
}

Engine::Wait FadeEnd() {
    // Polls the shared scene fader, so a fade begun elsewhere would hold this up too.
    return Engine::WaitWhile([] { return SceneFader().IsFading(); });
}

void FaceThePlayerForward() {
    MainPosition::MainTransform()->SetPosition(Vector3(0.0f));
    MainPosition::MainTransform()->SetRotation(Engine::NO_ROTATION);
    GameWindowPositioner& windows = *MainPosition::WindowPositioner();
    windows.SetIsFixedToFront(true);
    windows.SetFrontFixYaw(0.0f);
    windows.SetIsFixVertical(false);
}

} // namespace

ENGINE_COMPONENT(ChapterEndObject);
ENGINE_COMPONENT(ChapterEndController);

void ChapterEndObject::SetAlpha(float alpha) const {
    for (const Ref<Engine::SpriteRenderer>& sprite : _skinSprite) {
        sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
    }
    _chapterText->SetColor(_chapterText->GetColor().WithAlpha(alpha));
}

void ChapterEndObject::SetChapterTextBySqid(int sqid) const {
    _chapterText->SetText(LocalizeManager::Instance()->GetLocalizeString(ChapterChecker::GetChapterLocalizeKey(sqid)));
}

void ChapterEndObject::Start() {
    cameraTr = Engine::Camera::Main()->Object();
    // Only the distance is kept, not the direction: a card that starts 2 units away to the side is
    // moved 2 units straight ahead by LateUpdate.
    distance = glm::distance(Object().Position(), cameraTr->Position());
}

void ChapterEndObject::LateUpdate() {
    Object().SetRotation(cameraTr->Rotation());
    Object().SetPosition(cameraTr->Position() + cameraTr->Forward() * distance);
}

void ChapterEndController::Describe(Engine::Fields& fields) {
    fields("_endObject", _endObject)("_keyConfirm", _keyConfirm);
    fields("_timeFirstWait", _timeFirstWait)("_timeStartFade", _timeStartFade)("_timeShowing", _timeShowing);
    fields("_timeEndFade", _timeEndFade)("_waitBeforeConfirm", _waitBeforeConfirm)("_waitAfterSave", _waitAfterSave);
}

void ChapterEndController::Start() {
    _endObject->SetAlpha(0.0f);
    _endObject->Object().SetActive(false);
    StartRoutine(*this, Run());
}

Routine ChapterEndController::Run() {
    // Tested in each frame rather than heard from the transition, so that the scenario player has reacted to it first.
    co_await Engine::WaitUntil(
        [this] { return TransitionManager::Instance()->CurrentScene() == Object().OwningScene(); });
    EnterSceneDoing();
    co_await Engine::WaitFrames(SETTLE_FRAMES);
    co_await Engine::WaitSeconds(_timeFirstWait);
    co_await FirstPrepare();
}

void ChapterEndController::EnterSceneDoing() {
    PlayAreaManager::Instance()->SetClearColor(Colors::BLACK);
    // Black from the outset, so the later fade from black begins without a jump.
    SceneFader().SetColour(Colors::BLACK);
    MainMenuManager::Instance()->SetIsProhibitByCommand(true);
    LocalData::Instance()->ChangeCharacter(CharaID::UNKNOWN);
    if (MainPosition::HasInstance()) {
        FaceThePlayerForward();
    }
    // Only now, so that the card measures its distance from where the eye has been put, not from the last stage.
    _endObject->Object().SetActive(true);
    if (InGameManager::HasInstance()) {
        // Has to come before the test, since it is what fills SkipSubtitle.
        FindParameter();
        if (!SkipSubtitle) {
            _endObject->SetChapterTextBySqid(InGameManager::Timeline()->LoadedScenarioID());
        }
    }
}

void ChapterEndController::FindParameter() {
    // The cast gives null for an empty or different command. Both flags then stay false, so
    // neither the card nor the save offer is skipped.
    const auto* command =
        dynamic_cast<const CommandSceneToChapterEnd*>(InGameManager::Timeline()->WaitingCommand().get());
    if (!command) {
        Log::Warning("OOPS: Chapter End Command Not Found");
        return;
    }
    SkipSubtitle = command->SkipSubtitle;
    // A slot without a next scenario could not be loaded.
    SkipConfirm = command->SkipConfirm || command->NextScquenceID == GameDefine::INVALID_VALUE;
}

Routine ChapterEndController::FirstPrepare() {
    // Ends the scene before a card or a dialog can wait for a player's input.
    if (MasterManager::Instance()->IsSuperAutoMode()) {
        Log::Info("スーパーオート中なので章終わり演出をスキップしました");
        SpecialSceneHelper::EndSpecialScene();
        co_return;
    }
    if (InGameManager::HasInstance()) {
        InGameManager::Timeline()->MessageProcessor().SetIndigaterVisible(false);
    }
    // With the default times, an uncut card takes 0.5 + 5 + 2 + 1 = 8.5 seconds up to the dialog.
    if (!SkipSubtitle) {
        co_await StartFade();
        co_await RoutineWaitingShowing();
        co_await EndFade();
        co_await Engine::WaitSeconds(_waitBeforeConfirm);
    }
    co_await StartDialog();
}

Routine ChapterEndController::StartFade() {
    // Made opaque while the screen is still black; it is the fader that reveals it.
    _endObject->SetAlpha(1.0f);
    SceneFader().StartFade(Colors::BLACK, Colors::CLEAR, _timeStartFade, true);
    co_await FadeEnd();
}

Routine ChapterEndController::RoutineWaitingShowing() {
    for (Timer timer(_timeShowing); !timer.IsTimeUp();) {
        co_await Engine::NextFrame();
        timer.Update(Engine::Time::Delta());
        const GameInputManager& input = *GameInputManager::Instance();
        if (input.GetVRButtonDown(input.CurrentMainHand(), VRDeviceDefine::Buttons::MainAction)) {
            // Ends the loop at its next test, but the fade out still runs in full. Presses during
            // either fade are not read.
            timer.SetToTimeup();
        }
    }
}

Routine ChapterEndController::EndFade() {
    SceneFader().StartFade(Colors::BLACK, _timeEndFade, false);
    co_await FadeEnd();
}

Routine ChapterEndController::StartDialog() {
    if (!SkipConfirm) {
        OpenSaveConfirm();
        // Starts listening only after OpenSaveConfirm has opened the menu, so that the next
        // toggle, the closing one, ends the wait.
        co_await MainMenuManager::Instance()->OnToggleMenu();
        co_await Engine::WaitSeconds(_waitAfterSave);
    }
    CleanUp();
}

void ChapterEndController::OpenSaveConfirm() const {
    MainMenuManager& menu = *MainMenuManager::Instance();
    menu.OpenMenu(MainMenuManager::MenuMode::Blank);
    menu.OpenConfirm(LocalizeManager::Instance()->GetLocalizeString(_keyConfirm), OnDecideConfirm);
}

void ChapterEndController::OnDecideConfirm(bool isOk) {
    MainMenuManager& menu = *MainMenuManager::Instance();
    // Accepting swaps the blank page for the save page within the open menu, and the scene goes on
    // when that closes. A refusal closes the menu at once.
    isOk ? menu.SetMenuMode(MainMenuManager::MenuMode::Save, false) : menu.CloseMenu();
}

void ChapterEndController::CleanUp() const {
    // Takes back the menu ban and the window fix of EnterSceneDoing before the scene is ended. The
    // instances are tested again because long waits lie between.
    if (MainMenuManager::HasInstance()) {
        MainMenuManager::Instance()->SetIsProhibitByCommand(false);
    }
    if (MainPosition::HasInstance()) {
        MainPosition::WindowPositioner()->SetIsFixedToFront(false);
    }
    _endObject->SetAlpha(0.0f);
    SpecialSceneHelper::EndSpecialScene();
}

} // namespace Halvern

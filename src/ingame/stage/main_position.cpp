/*
 * Keeps the player's view at the height the option asks for, and lends the anchor to the menu
 * during play. Start hangs the menu under it, applies the stored step and subscribes to the
 * prohibition and to the option. Both lead to SetPlayerHeight, which moves the contents and leaves
 * the anchor itself where commands put it. Before play ends, the menu and the rig go back to their
 * own parents.
 */
#include "ingame/stage/main_position.h"

#include "characters/avatar/player_avater.h"
#include "core/app/fade_manager.h"
#include "core/app/master_manager.h"
#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/stage/game_window_positioner.h"

namespace Halvern {
namespace {

const Property<int>& HeightOption() {
    return GameData::Instance()->ConfigData().PlayerHeight;
}

} // namespace

ENGINE_COMPONENT(MainPosition);

void MainPosition::Describe(Engine::Fields& fields) {
    fields("_contentsTransform", _contentsTransform)("_attachTransform", _attachTransform);
    fields("_frontVoiceLocator", _frontVoiceLocator);
    fields("_audioSourceEffect", _audioSourceEffect)("_audioSourceVoice", _audioSourceVoice);
    fields("_playerAvater", _playerAvater)("_windowPositioner", _windowPositioner);
    fields("_playerHeightMultiply", _playerHeightMultiply);
}

Ref<GameObject> MainPosition::CameraTransform() {
    return MainCamera()->Object();
}

Ref<Engine::Camera> MainPosition::MainCamera() {
    // Taken by reference, so that the camera found below is kept in the singleton for later calls.
    Ref<Engine::Camera>& camera = Instance()->_mainCamera;
    if (!camera) {
        camera = PlayAreaManager::HasInstance() ? PlayAreaManager::Instance()->EyeCamera() : Engine::Camera::Main();
    }
    return camera;
}

float MainPosition::PlayerHeight() const {
    return GetMultipliedPlayerHeight(HeightOption().Value());
}

void MainPosition::SetPlayerHeight(int step, bool skipFade) {
    // The position is set outright, not added to, so repeated calls do not pile up. With 0.2 units
    // to a step, step 3 gives 0.6, and step 9 is clamped to 5 and gives 1.0.
    _contentsTransform->SetLocalPosition(Engine::UP * GetMultipliedPlayerHeight(step));
    if (!skipFade && FadeManager::HasInstance()) {
        FadeManager::Instance()->FlashFade();
    }
}

void MainPosition::ClearScenarioRelations() {
    SetProhibitHeightChange(false);
    _windowPositioner->ClearScenarioRelations();
    _playerAvater->ClearScquenceRelations();
}

void MainPosition::Start() {
    if (MainMenuManager::HasInstance()) {
        MainMenuManager::Instance()->AttachTo(_attachTransform);
    }
    SetPlayerHeight(HeightOption().Value(), true);
    _prohibitHeightChange.Subscribe(
        *this, [this](bool isProhibited) { SetPlayerHeight(isProhibited ? 0 : HeightOption().Value(), false); });
    // The first value is passed over because the stored step was applied above. A step chosen
    // under the prohibition is not lost: the handler above reads the option again when the
    // prohibition is lifted.
    HeightOption().Skip(1).Subscribe(*this, [this](int step) {
        if (!ProhibitHeightChange()) {
            SetPlayerHeight(step, false);
        }
    });
    MasterManager::Instance()->OnBeforeEndInGame().Subscribe(*this, ReleaseMenuAndRig);
}

void MainPosition::ReleaseMenuAndRig() {
    if (MainMenuManager::HasInstance()) {
        MainMenuManager::Instance()->RevertToParent();
    }
    PlayAreaManager::Instance()->BackToInitialParent();
}

} // namespace Halvern

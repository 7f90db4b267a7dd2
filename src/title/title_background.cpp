/*
 * Picks one row by the story flags, adds its scene to the title, and hands the row to the
 * subscribers when the scene is there. The music is one of these subscribers. The root object of
 * the added scene then writes its clear colour, fog and light into the settings that are in force.
 */
#include "title/title_background.h"

#include "core/app/master_manager.h"
#include "core/app/transition_manager.h"
#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/environment.h"
#include "engine/render/sprite.h"
#include "title/title_audio_component.h"

namespace Halvern {

ENGINE_COMPONENT(TitleBackgroundLoader);
ENGINE_COMPONENT(TitleBackground);

void TitleBackgroundLoader::TitleBackParam::Describe(Engine::Fields& fields) {
    fields("TargetFlag", TargetFlag)("FlagEquals", FlagEquals)("SceneToLoad", SceneToLoad);
    fields("TitleBGM", TitleBGM)("LogoSprite", LogoSprite)("IsSpoiler", IsSpoiler);
}

void TitleBackgroundLoader::StartTitleBackLoad() {
    // Searches from the back, so when rows 0 and 1 of three match, row 1 is taken.
    const auto match = std::find_if(_backgrounds.rbegin(), _backgrounds.rend(), [](const TitleBackParam& row) {
        return GameData::Instance()->GetFlag(row.TargetFlag) == row.FlagEquals;
    });
    const auto deliver = [this] { _subjectLoadedBackground.Fire(_targetParam); };
    if (match == _backgrounds.rend()) {
        // Subscribers get an empty choice a frame later, so those who wait for the background are
        // not left waiting.
        Engine::Streams::NextFrame().Subscribe(*this, deliver);
        return;
    }
    _targetParam = *match;
    _backgroundLoaded = true;
    MasterManager::Instance()->SetSpoilerMode(match->IsSpoiler);
    m_load = TransitionManager::Instance()->AddSceneAsyncAsObservable(match->SceneToLoad).Subscribe(*this, deliver);
}

void TitleBackgroundLoader::PlayTitleBGM(const std::shared_ptr<Engine::AudioClip>& clip) const {
    _audio->PlayBGM(clip);
}

void TitleBackgroundLoader::Start() {
    TransitionManager::Instance()->OnBeforeTransition().Subscribe(*this, [this](const Ref<Engine::Scene>& leaving) {
        // Transitions of other scenes are announced here too, and must not take the background
        // away.
        if (leaving == Object().OwningScene()) {
            UnloadBackground();
        }
    });
    OnLoadedBackground().Subscribe(*this, [this](const Choice& row) {
        if (row) {
            PlayTitleBGM(row->TitleBGM);
        }
    });
}

void TitleBackgroundLoader::UnloadBackground() {
    // A second call does nothing. The flag also guards `_targetParam`, which is empty when no row
    // matched.
    if (std::exchange(_backgroundLoaded, false)) {
        // Ends the delivery first, so that a load which finishes late does not start the music of
        // a title being left.
        m_load.Dispose();
        TransitionManager::Instance()->UnloadSceneAsync(_targetParam->SceneToLoad);
    }
}

void TitleBackground::Describe(Engine::Fields& fields) {
    fields("_clearColor", _clearColor)("_enableFog", _enableFog);
    fields("_fogColor", _fogColor)("_fogStart", _fogStart)("_fogEnd", _fogEnd);
}

void TitleBackground::Start() {
    MasterManager::Instance()->WhenIdle().Subscribe(*this, [this] { ApplyBackgroundParameters(); });
}

void TitleBackground::ApplyBackgroundParameters() const {
    PlayAreaManager::Instance()->SetClearColor(_clearColor);
    Engine::Atmosphere& atmosphere = Engine::Environment::Current();
    // Without fog the current colour and range are kept, and only `enabled` is turned off.
    Engine::Fog fog = _enableFog ? Engine::Fog{true, _fogColor, _fogStart, _fogEnd} : atmosphere.fog;
    fog.enabled = _enableFog;
    if (const Ref<Engine::Environment> set = Object().GetComponentInChildren<Engine::Environment>()) {
        atmosphere = set->OwnAtmosphere();
    }
    // The set's atmosphere has overwritten the whole structure, fog included, so the fog goes in
    // last.
    atmosphere.fog = fog;
}

} // namespace Halvern

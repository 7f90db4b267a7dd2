/*
 * Drives the title as a small state machine. `Update` starts the fade in and later polls for a
 * press, while in the fading states it does nothing and the end action of the fade carries the
 * sequence on. A press starts the sound, the music's fade and the screen's fade, and the scenario
 * starts once the screen's fade has ended.
 */
#include "title/title.h"

#include "core/app/fade_manager.h"
#include "core/app/master_manager.h"
#include "core/app/transition_manager.h"
#include "core/input/game_input_manager.h"
#include "data/game_data.h"
#include "engine/text/world_label.h"
#include "ingame/menu/main_menu_manager.h"
#include "title/title_audio_component.h"

namespace Halvern {

ENGINE_COMPONENT(Title);

void Title::Describe(Engine::Fields& fields) {
    fields("_audioComponent", _audioComponent)("m_scenarioToLoad", m_scenarioToLoad);
    fields("m_fadeoutDuration", m_fadeoutDuration)("m_subtitleText", m_subtitleText);
    fields("m_subtitleJp", m_subtitleJp)("m_subtitleEg", m_subtitleEg);
}

void Title::Start() {
    m_subtitleText->SetText(GameData::ConfiguredLanguage() == Languages::Japanese ? m_subtitleJp : m_subtitleEg);
    TransitionManager::Instance()->SetActiveScene(SceneDefine::Title);
}

void Title::Update() {
    if (m_state == States::Initalize) {
        FadeIn();
    } else if (m_state == States::Play) {
        WaitForPress();
    }
}

void Title::FadeIn() {
    // The fader outlives this scene, and keeps the end action of a fade that another one replaces.
    const auto onEnd = [self = Ref(this)] {
        if (self) {
            self->OnFadeInEnd();
        }
    };
    FadeManager::Instance()->sceneFader->StartFade(ColorDefine::Black, ColorDefine::TransparentBlack,
                                                   GameDefine::FADE_DURATION, true, onEnd);
    // Leaves `Initalize`, or the next `Update` would start the fade and the music again.
    m_state = States::FadeIn;
    _audioComponent->PlayTitleBGM();
}

void Title::WaitForPress() {
    using VRDeviceDefine::Buttons;
    using VRDeviceDefine::HandType;
    if (!GameInputManager::HasInstance()) {
        Log::Info("No Game Input!");
        return;
    }
    // While the in-game menu is open, a press must not start the game as well.
    if (MainMenuManager::HasInstance() && MainMenuManager::Instance()->IsOpened()) {
        return;
    }
    const GameInputManager& input = *GameInputManager::Instance();
    // The main action counts when it goes down, the pointer action when it is let go.
    if (input.GetVRButtonDown(HandType::Both, Buttons::MainAction) ||
        input.GetVRButtonUp(HandType::Both, Buttons::PointerAction)) {
        _audioComponent->PlaySound(TitleAudioComponent::ClipName::GameStart);
        // The music fades over the common duration and the screen over `m_fadeoutDuration`, so the
        // two need not end together.
        _audioComponent->StopTitleBGM(GameDefine::FADE_DURATION);
        FadeOut();
    }
}

void Title::FadeOut() {
    FadeManager::Instance()->sceneFader->StartReverseFade(m_fadeoutDuration, false, [self = Ref(this)] {
        if (self) {
            self->OnFadeOutEnd();
        }
    });
    // Leaving `Play` stops the polling, so a second press during the fade cannot start it again.
    m_state = States::FadeOut;
}

void Title::OnFadeOutEnd() const {
    MasterManager::Instance()->StartScenario(m_scenarioToLoad);
}

} // namespace Halvern

/*
 * Runs a chain in which each step starts the next: the fade in ends in ChangeChara, which shows
 * the new name and sets a timer, the timer starts the reverse fade, and that ends in End. The new
 * name appears after about 1.5 seconds and the fade out begins 1 second later. Meanwhile the
 * object copies the eye camera's pose in every late update.
 */
#include "characters/chara_change_sequence.h"

#include "core/app/fade_manager.h"
#include "core/platform/play_area_manager.h"
#include "data/local_data.h"
#include "engine/text/world_label.h"
#include "scenario/engine/special_scene_helper.h"

namespace Halvern {
namespace {

constexpr float FADE_SECONDS = 1.5f;
constexpr float HOLD_SECONDS = 1.0f;

IFader& SceneFader() {
    return *FadeManager::Instance()->sceneFader;
}

} // namespace

ENGINE_COMPONENT(CharaChangeSequence);

void CharaChangeSequence::Describe(Engine::Fields& fields) {
    fields("m_text", m_text);
}

void CharaChangeSequence::DescribeActions(Engine::Actions& actions) {
    actions("End", &CharaChangeSequence::End);
}

void CharaChangeSequence::End() {
    SpecialSceneHelper::EndSpecialScene();
}

void CharaChangeSequence::Start() {
    ShowCurrentChara();
    SceneFader().StartFade(ColorDefine::Black, ColorDefine::TransparentBlack, FADE_SECONDS, false,
                           WhileAlive(&CharaChangeSequence::ChangeChara));
}

void CharaChangeSequence::LateUpdate() {
    const GameObject& eyes = PlayAreaManager::Instance()->EyeCamera()->Object();
    Object().SetPosition(eyes.Position());
    Object().SetRotation(eyes.Rotation());
}

void CharaChangeSequence::ChangeChara() {
    // Has to come before the text is set, which reads the current character from LocalData.
    LocalData::Instance()->ChangeCharacterToNext();
    ShowCurrentChara();
    Engine::AfterSeconds(*this, HOLD_SECONDS,
                         [this] { SceneFader().StartReverseFade(WhileAlive(&CharaChangeSequence::End), true, false); });
}

void CharaChangeSequence::ShowCurrentChara() const {
    m_text->SetText(Engine::EnumName(LocalData::Instance()->CurrentCharaID()));
}

std::function<void()> CharaChangeSequence::WhileAlive(void (CharaChangeSequence::*step)()) {
    // The reference is tested when the fader calls, not when the action is made, so an action left
    // over from a destroyed sequence does nothing.
    return [self = Ref(this), step] {
        if (self) {
            std::invoke(step, *self);
        }
    };
}

} // namespace Halvern

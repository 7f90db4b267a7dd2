/*
 * Small scene components for the demo: one starts play, one fades the closing scene in and out,
 * and one picks a sprite by language. Each does its first work in Start and relies on the shared
 * managers existing by then.
 */
#include "core/app/demo_components.h"

#include "core/app/fade_manager.h"
#include "core/app/master_manager.h"
#include "core/input/game_input_manager.h"
#include "data/game_data.h"
#include "engine/render/sprite_renderer.h"

namespace Halvern {

ENGINE_COMPONENT(AdvBoot);
ENGINE_COMPONENT(EndProto);
ENGINE_COMPONENT(DemoSpriteSwitcher);

void AdvBoot::Start() {
    MasterManager::Instance()->StartInGame(-1);
    if (m_isDestroyOnStart) {
        Object().Destroy();
    }
}

void EndProto::DescribeActions(Engine::Actions& actions) {
    // The strings are the names these methods are called by from outside the code, so renaming a
    // method must leave its string alone.
    actions("ExitToTitle", &EndProto::ExitToTitle)("MakeSubscribes", &EndProto::MakeSubscribes);
}

void EndProto::Start() {
    FadeManager::Instance()->sceneFader->StartFade(ColorDefine::Black, ColorDefine::TransparentBlack);
}

void EndProto::ExitToTitle() {
    // The change to the title is handed to the fade as a callback rather than made here. The
    // lambda captures nothing, so it does not depend on this component still existing when it
    // runs.
    FadeManager::Instance()->sceneFader->StartFade(ColorDefine::TransparentBlack, ColorDefine::Black,
                                                   [] { MasterManager::Instance()->ForceToTitle(); });
}

void EndProto::MakeSubscribes() {
    GameInputManager::Instance()->OnPositionReset().Subscribe(*this, [this] { ExitToTitle(); });
}

void DemoSpriteSwitcher::Start() {
    if (const auto renderer = GetComponent<Engine::SpriteRenderer>()) {
        const bool isJapanese = GameData::Instance()->ConfigData().Language.Value() == Languages::Japanese;
        renderer->SetSprite(isJapanese ? m_jpSprite : m_egSprite);
    }
}

} // namespace Halvern

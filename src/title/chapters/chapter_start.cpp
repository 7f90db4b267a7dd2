/*
 * Shows a chapter's plate for a fixed time and then ends the scene. ChapterStartController drives
 * the plate by prop actions: the chapter's number, the fade in, repeated shakes and the fade out.
 * ChapterTextProp listens to the actions of its prop and turns them into text and jolts, so it has
 * to be subscribed before the first one is played.
 */
#include "title/chapters/chapter_start.h"

#include "characters/props/scene_prop_controller.h"
#include "core/app/fade_manager.h"
#include "data/local_data.h"
#include "data/story/chapter_checker.h"
#include "engine/base/random.h"
#include "ingame/stage/adv_background.h"
#include "ingame/stage/main_position.h"
#include "scenario/engine/special_scene_helper.h"

namespace Halvern {
namespace {

constexpr int PLATE_INDEX = 0;
/// The plate's first actions stand for the chapters of their numbers.
constexpr int CHAPTER_ACTION_COUNT = 10;
constexpr std::string_view SHAKE_ACTION = "StartShake";

} // namespace

ENGINE_COMPONENT(ChapterStartController);
ENGINE_COMPONENT(ChapterTextProp);

void ChapterStartController::Describe(Engine::Fields& fields) {
    fields("_intervalShake", _intervalShake)("_timeToFadeOut", _timeToFadeOut)("_timeToEnd", _timeToEnd);
}

void ChapterStartController::Start() {
    const Ref<AdvBackground> background = GetComponent<AdvBackground>();
    _prop =
        background && background->DynamicProps() ? background->DynamicProps()->GetPropByIndex(PLATE_INDEX) : nullptr;
    if (_prop) {
        _prop->SetVisible(true);
    }
    if (MainPosition::HasInstance()) {
        MainPosition::MainTransform()->SetPosition(Vector3(0.0f));
        MainPosition::MainTransform()->SetRotation(Engine::NO_ROTATION);
    }
    // A fade of zero length clears the screen at once; what fades in is the plate itself.
    FadeManager::Instance()->sceneFader->StartFade(Colors::CLEAR, 0.0f, true);
    StartRoutine(*this, Run());
}

Routine ChapterStartController::Run() {
    // Gives ChapterTextProp a frame to subscribe, or the chapter action could pass unheard.
    co_await Engine::NextFrame();
    if (_prop) {
        StartAnimations();
    }
    co_await Engine::WaitSeconds(_timeToFadeOut);
    co_await FadeOutToNext();
}

void ChapterStartController::StartAnimations() const {
    const int shake = _prop->GetPropAction(SHAKE_ACTION).Index;
    const int next = LocalData::Instance()->NextScenarioID();
    _prop->ActionPropAnimation(next == GameDefine::INVALID_VALUE ? ChapterChecker::CHAPTER_START
                                                                 : ChapterChecker::GetChapter(next));
    _prop->ActionPropAnimation("FadeIn");
    // Bound to the prop, so the shaking goes on through the fade out. At 0.08 seconds there are
    // about 62 jolts in the first 5.
    Engine::Streams::Interval(_intervalShake).Subscribe(*_prop, [prop = _prop, shake] {
        prop->ActionPropAnimation(shake);
    });
}

Routine ChapterStartController::FadeOutToNext() {
    if (_prop) {
        _prop->ActionPropAnimation("FadeOut");
    }
    co_await Engine::WaitSeconds(_timeToEnd);
    FadeManager::Instance()->sceneFader->SetColour(Colors::BLACK);
    SpecialSceneHelper::EndSpecialScene();
}

void ChapterTextProp::Describe(Engine::Fields& fields) {
    fields("_targetMove", _targetMove)("_textComponent", _textComponent)("_shakeSize", _shakeSize);
}

void ChapterTextProp::Start() {
    const BaseProp& prop = *GetComponent<BaseProp>();
    prop.OnAction().Subscribe(
        *this, [this, shake = prop.GetPropAction(SHAKE_ACTION).Index](const PropActionParam& action) {
            // Action 3 writes a 3, while actions from 10 on leave the text alone.
            if (action.Index < CHAPTER_ACTION_COUNT) {
                _textComponent->SetText(Format("＃{0}™", action.Index));
            }
            if (action.Index == shake) {
                // Sets the place outright, so jolts never add up to a drift.
                _targetMove->SetLocalPosition(_shakeSize * Vector3{RandomPow4(), RandomPow4(), 0.0f});
            }
        });
}

float ChapterTextProp::RandomPow4() {
    constexpr int DRAWS = 4;
    float sum = 0.0f;
    for (int draw = 0; draw < DRAWS; ++draw) {
        sum += Engine::Random::Value();
    }
    // Draws of 0.2, 0.9, 0.6 and 0.7 give 0.6 - 0.5 = 0.1, a shift of 0.12 at the default size.
    return sum / DRAWS - 0.5f;
}

} // namespace Halvern

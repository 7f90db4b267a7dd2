/*
 * Turns a changed motion number into an animator trigger, and runs preview animators ahead by
 * large steps.
 */
#include "foundation/components/animation_components.h"

#include "engine/animation/animator.h"

namespace Halvern {

ENGINE_COMPONENT(AnimationController);
ENGINE_COMPONENT(AnimationUpdaterInEditor);

void AnimationController::Start() {
    m_animator = Object().GetComponentInChildren<Engine::Animator>();
}

void AnimationController::Update() {
    // Both numbers begin at 0, so an untouched 0 triggers nothing, while a 3 from the scene plays
    // in the first update.
    if (std::exchange(m_lastNum, animNum) == animNum) {
        return;
    }
    m_animator->SetInteger("motion", animNum);
    m_animator->SetTrigger("startAnim");
}

void AnimationUpdaterInEditor::Update() {
    constexpr float STEP_SECONDS = 1.0f;
    Object().Child(0)->GetComponent<Engine::Animator>()->Step(STEP_SECONDS);
}

} // namespace Halvern

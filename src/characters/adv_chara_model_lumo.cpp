/*
 * Adds a second object to the model, which is active only for the motion ids in a list. Setup
 * reaches GetAdditionalMaterials, which keeps the two materials; from then on each motion passes
 * through SetLumoEnable, which copies the body's opacity and switches the object. Motions with a
 * fade use the base class's dip and its end action.
 */
#include "characters/adv_chara_model_lumo.h"

namespace Halvern {

ENGINE_COMPONENT(AdvCharaModelLumo);

void AdvCharaModelLumo::Describe(Engine::Fields& fields) {
    AdvCharaModel::Describe(fields);
    fields("m_bodyObject", m_bodyObject)("m_lumoObject", m_lumoObject)("lumoShowMotionList", lumoShowMotionList);
}

void AdvCharaModelLumo::GetAdditionalMaterials() {
    m_lumoMaterial = m_lumoObject->GetComponent<Engine::Renderer>()->SharedMaterial();
    m_bodyMaterial = m_bodyObject->GetComponent<Engine::Renderer>()->SharedMaterial();
    // The default motion 100 is not in the built-in list, so with that list the object starts
    // inactive and with an opacity of 0.
    SetLumoEnable(_DEFAULT_MOTION_ID);
}

void AdvCharaModelLumo::PlayAnimation(int id, bool isFade, bool isSkipAnimation) {
    if (isFade) {
        PlayAnimationWithFade(id, isSkipAnimation, _DEFAULT_ALPHA, _FADE_DURATION);
        return;
    }
    SetLumoEnable(id);
    Animation().PlayAnimation(id, isSkipAnimation);
}

void AdvCharaModelLumo::PlayAnimationWithFade(int id, bool isSkipAnimation, float targetAlpha, float duration) {
    // Read before the base call, which may itself start the fade. A request that joins a running
    // fade must leave the object alone until its own motion is played.
    const bool startsFade = !IsFading();
    AdvCharaModel::PlayAnimationWithFade(id, isSkipAnimation, targetAlpha, duration);
    if (startsFade) {
        SetLumoEnable(id);
    }
}

AdvCharaModel::Action AdvCharaModelLumo::CreateAnimationWithFadeAction(int id, bool isSkipAnimation, float duration) {
    return [this, id, isSkipAnimation, duration] {
        // PlayAnimation of this class neither turns the animator on nor jumps to the end, so the
        // action does both around it for a character without focus.
        EnableAnimatorForFrame();
        PlayAnimation(id, false, isSkipAnimation);
        StartFade(_MAX_FADE_ALPHA, duration);
        SettleWithoutForcus();
        PlayLipSyncAnimation();
    };
}

bool AdvCharaModelLumo::CheckLumoEnable(int id) const {
    return std::ranges::count(lumoShowMotionList, id) > 0;
}

void AdvCharaModelLumo::SetLumoEnable(int id) {
    // The built-in list holds no expression such as 300, so without this exit a change of face
    // would hide the object in the middle of its motion.
    if (AdvCharaAnimation::IsFacialAnimation(id)) {
        return;
    }
    const bool isShown = CheckLumoEnable(id);
    // With the body at 0.3, a listed motion such as 104 gives the object 0.3 as well, while 100
    // gives it 0.
    SetLumoModelAlpha(isShown && m_bodyMaterial ? m_bodyMaterial->Settings().alpha : 0.0f);
    m_lumoObject->SetActive(isShown);
}

void AdvCharaModelLumo::SetLumoModelAlpha(float alpha) const {
    if (m_lumoMaterial) {
        m_lumoMaterial->Settings().alpha = alpha;
    }
}

void AdvCharaModelLumo::StartLumoFade(float targetAlpha, float duration, Action onTweenEnd) {
    if (m_lumoMaterial && !IsFading()) {
        // StartFade takes the model's present opacity as its start, so that is set first. During a
        // running fade this would only cause a jump, as the new target is not taken up.
        SetModelAlpha(m_lumoMaterial->Settings().alpha);
    }
    StartFade(targetAlpha, duration, std::move(onTweenEnd));
}

} // namespace Halvern

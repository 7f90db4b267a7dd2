/*
 * Drives a character's animator by number or by state name. Numbered motions and expressions set
 * an integer and fire a trigger, so the animator picks the state itself, while the named forms
 * jump straight to a state's end. SkipAnimation is the common last step of everything that must
 * show its final pose at once. Body motions also clear the movement that an earlier one left on
 * the animator's object.
 */
#include "characters/adv_chara_animation.h"

#include "foundation/math/transform_extension.h"

namespace Halvern {
namespace {

// These names must match the parameters and layers of the animator.
constexpr std::string_view _PARAM_START_ANIMATION_STRING = "motionTrigger";
constexpr std::string_view _PARAM_FACE_ID_STRING = "faceNo";
constexpr std::string_view _PARAM_START_FACE_ANIMATION_STRING = "facialTrigger";
constexpr std::string_view _PARAM_START_LIPSYNC_ANIMATION_STRING = "lipsyncTrigger";
constexpr std::string_view _LAYER_FACIAL = "Facial Layer";
constexpr std::string_view _LAYER_HAIR = "Hair Layer";
constexpr std::string_view _LAYER_LIPSYNC = "LipSync Layer";
constexpr int BASE_LAYER = 0;

/// Longer than any motion. The first step takes the trigger, and the second ends whatever that led to.
constexpr float SKIP_STEP_SECONDS = 100.0f;

} // namespace

AdvCharaAnimation::AdvCharaAnimation(Ref<Engine::Animator> animator)
    : m_animator(std::move(animator)),
      m_layerFacial(m_animator->LayerIndex(_LAYER_FACIAL)),
      m_layerHair(m_animator->LayerIndex(_LAYER_HAIR)),
      m_layerLipSync(m_animator->LayerIndex(_LAYER_LIPSYNC)) {}

void AdvCharaAnimation::PlayAnimation(int id, bool isSkip) {
    m_currentID = id;
    // Number 299 moves the body, while 300 goes to the face.
    IsFacialAnimation(id) ? PlayFacialAnimation(id) : PlayBaseAnimation(id);
    if (isSkip) {
        SkipAnimation();
    }
}

void AdvCharaAnimation::PlayBaseAnimation(int id) const {
    // The number is set before the trigger, so that the transition it starts finds the new value.
    m_animator->SetInteger(_PARAM_ID_STRING, id);
    m_animator->SetTrigger(_PARAM_START_ANIMATION_STRING);
    DiscardRootMotion();
}

void AdvCharaAnimation::PlayFacialAnimation(int id) const {
    m_animator->SetInteger(_PARAM_FACE_ID_STRING, id);
    m_animator->SetTrigger(_PARAM_START_FACE_ANIMATION_STRING);
}

void AdvCharaAnimation::PlayLipSyncAnimation() const {
    m_animator->SetTrigger(_PARAM_START_LIPSYNC_ANIMATION_STRING);
}

void AdvCharaAnimation::PlayAnimationWithAnimatorUpdate(std::string_view animationName) const {
    DiscardRootMotion();
    // A time of 1.0 is the end of the state, and the skip then applies that pose.
    m_animator->Play(animationName, BASE_LAYER, 1.0f);
    SkipAnimation();
}

void AdvCharaAnimation::PlayFacialAnimationWithAnimatorUpdate(std::string_view animationName) const {
    // Without a face layer no state is started, but the skip still runs.
    if (!IsInvalidLayer(m_layerFacial)) {
        m_animator->Play(animationName, m_layerFacial, 1.0f);
    }
    SkipAnimation();
}

void AdvCharaAnimation::SkipAnimation() const {
    // A hidden animator is not stepped, so its motion does not reach the end here.
    if (m_animator->Object().IsActiveInHierarchy()) {
        m_animator->Step(SKIP_STEP_SECONDS);
        m_animator->Step(SKIP_STEP_SECONDS);
    }
    if (!IsInvalidLayer(m_layerHair)) {
        for (const int layer : {m_layerHair, m_layerFacial, m_layerLipSync}) {
            ForceSkipLayerAnimation(layer);
        }
    }
}

void AdvCharaAnimation::ForceSkipLayerAnimation(int layer) const {
    if (!IsInvalidLayer(layer)) {
        // Plays the state that the layer is already in, looked up by its name.
        m_animator->Play(m_animator->StateName(layer), layer);
    }
}

void AdvCharaAnimation::DiscardRootMotion() const {
    // Without this, movement from one motion would still offset the character in the next.
    TransformExtension::ResetLocal(m_animator->Object(), true, true, false);
}

} // namespace Halvern

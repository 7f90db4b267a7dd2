#pragma once

#include "engine/animation/animator.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// Plays a character's motions and expressions by number, on the layers of its animator. The character's model owns
/// it. A layer that the animator lacks is passed over.
class AdvCharaAnimation {
public:
    static constexpr std::string_view _PARAM_ID_STRING = "motion";

    explicit AdvCharaAnimation(Ref<Engine::Animator> animator);

    /// 300 to 399 are expressions, and every other id is a motion of the body.
    static bool IsFacialAnimation(int id) { return id >= 300 && id <= 399; }
    static bool IsInvalidLayer(int layerID) { return layerID == Engine::Animator::NO_LAYER; }

    /// The last id played.
    int CurrentID() const { return m_currentID; }
    void PlayAnimation(int id, bool isSkip);
    void PlayBaseAnimation(int id) const;
    void PlayFacialAnimation(int id) const;
    /// Restarts the lip-sync clip that was chosen last.
    void PlayLipSyncAnimation() const;
    /// Each cuts to the end of a state, and applies it at once.
    void PlayAnimationWithAnimatorUpdate(std::string_view animationName) const;
    void PlayFacialAnimationWithAnimatorUpdate(std::string_view animationName) const;

    /// Jumps to the end of the motion, unless the character is hidden. Hair, face and lips start their clips again.
    void SkipAnimation() const;
    void ForceSkipLayerAnimation(int layer) const;

private:
    void DiscardRootMotion() const;

    Ref<Engine::Animator> m_animator;
    int m_layerFacial;
    int m_layerHair;
    int m_layerLipSync;
    int m_currentID = 0;
};

} // namespace Halvern

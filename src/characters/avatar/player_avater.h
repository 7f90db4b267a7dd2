#pragma once

#include "characters/avatar/player_avater_resource_controller.h"
#include "foundation/updateable_component.h"

namespace Halvern {

class AvaterVanishEffect;

/// The rig that carries the player's body and hands. Its pivots follow the player's neck and heading, and a scenario
/// can hang either part on any of them. The player anchor holds it for as long as play lasts.
///
/// A request for a part that is not loaded is logged and does nothing else.
class PlayerAvater : public UpdateableComponent {
public:
    using AvaterParts = Halvern::AvaterParts;
    using AvaterTrackTypes = Halvern::AvaterTrackTypes;
    using FadeModes = AvaterFadeModes;

    void Describe(Engine::Fields& fields) override;
    void OnUpdate(float delta) override { UpdateHeadPivotTransform(delta); }

    /// Turns with the player: the place of their own choice option, and the parent of characters that stay in view.
    Ref<GameObject> MessagePivot() const { return messagePivot; }
    Ref<PlayerAvaterResourceController> AvaterResources() const { return resources; }

    bool EmitEffectOnVanish() const { return emitEffectOnVanish; }
    void SetEmitEffectOnVanish(bool isEmitting) { emitEffectOnVanish = isEmitting; }
    void EmitVanishEffect() const;

    /// Whether the pivots take a new heading at once.
    bool IsSkipSmooth() const { return m_isSkipSmooth; }
    void SetIsSkipSmooth(bool isSkipping) { m_isSkipSmooth = isSkipping; }
    bool IsHandRotateAvailable() const { return handPivot->Parent() == handRotationPivot; }
    /// Turns the hand pivot after the main hand. The per-frame step leaves it alone.
    void UpdateHandPivotTransform(float delta);

    /// Hangs a part on a pivot.
    void SetRotationEnabled(AvaterParts part, AvaterTrackTypes track);
    /// The same, between a fade out and a fade in of `duration` each if the part is drawn. A scenario reset during the
    /// fade out leaves the part where the reset put it.
    void SetRotationEnableWithFade(AvaterParts part, AvaterTrackTypes track, float duration);
    RoutineHandle StartAvaterFade(AvaterParts part, bool isFadeIn, float duration, std::function<void()> onEnd = {});
    /// A dither change that a scenario reset overtakes keeps the outline of the reset.
    void SetOutlineParameters(AvaterParts part, const AvaterOutlineChange& change);

    /// The scenario reset: both parts follow the head, and lose their outlines.
    void ClearScquenceRelations();

private:
    void Initialize() override;
    void OnShutdown() override;

    void FollowMainHand();
    void UpdateHeadPivotTransform(float delta);
    void TurnPivot(GameObject& pivot, const Quaternion& heading, float rate) const;
    Ref<GameObject> PivotOf(AvaterTrackTypes track) const;
    Ref<BaseAvaterObject> RequirePart(AvaterParts part) const;

    Ref<GameObject> messagePivot;
    Ref<GameObject> bodyPivot;
    Ref<GameObject> handPivot;
    Ref<GameObject> positionPivot;
    Ref<GameObject> headRotationPivot;
    Ref<GameObject> handRotationPivot;
    Ref<PlayerAvaterResourceController> resources;
    Ref<AvaterVanishEffect> vanishEffect;
    /// Looking down further than this, the player's heading is not followed.
    float threshouldStopLookingDegree = 80.0f;
    /// Shares of the remaining turn per second.
    float speedFetchHead = 5.0f;
    float speedFetchHand = 10.0f;
    bool emitEffectOnVanish = true;

    Ref<GameObject> _fetchHeadTarget;
    Ref<GameObject> _fetchHandTarget;
    Quaternion _headLookQuat = Engine::NO_ROTATION;
    bool m_isSkipSmooth = false;
    /// Counts the scenario resets, so that a fade can tell whether one came while it ran.
    int m_sequenceResets = 0;
};

} // namespace Halvern

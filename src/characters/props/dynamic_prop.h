#pragma once

#include <optional>

#include "characters/material_copies.h"
#include "characters/props/base_prop.h"
#include "core/app/dither_fade.h"

namespace Engine {
class Animator;
}

namespace Halvern {

/// A prop that scenarios can move, attach, fade, outline and have act.
///
/// Moves act on the anchor transform. A rotation or scale that they are given is applied on top of the one that the
/// prop woke with, except in `MovePropAdditive`.
class DynamicProp : public BaseProp {
public:
    /// A local pose.
    struct DestinationCoord {
        Vector3 Position{0.0f};
        Quaternion Rotation = Engine::NO_ROTATION;
        Vector3 Scale{1.0f};

        static DestinationCoord Of(const Engine::Transform& transform);
        static DestinationCoord Lerp(const DestinationCoord& a, const DestinationCoord& b, float t);
        void ApplyTo(Engine::Transform& transform) const;
    };

    void Describe(Engine::Fields& fields) override;

    PropDefines::PropType ThisPropType() const override { return PropDefines::PropType::Dynamic; }
    const std::vector<std::optional<PropActionParam>>& PropActions() const { return _propActions; }
    bool IsAnimatorAvailable() const { return static_cast<bool>(_propAnimator); }
    /// The pump's stream or, without a pump, one of the prop's own.
    Stream<> ObserverGameUpdate() const;

    void SetAlpha(float alpha) override { m_materials.SetAlpha(alpha); }
    /// A smooth change that is running keeps writing until it ends.
    void SetOutlineSize(float size) override { m_materials.SetOutlineSize(size); }
    void SetOutlineColor(const Color& color) override { m_materials.SetOutlineColor(color); }
    void StartSmoothOutlineSizeChange(float duration, float after) override;
    void StartSmoothOutlineColorChange(float duration, const Color& after) override;

    /// The last action, which is invalid before the first, and then each one that is played.
    Stream<PropActionParam> OnAction() const override { return _subjectAction; }
    /// An action that does not exist is logged, and published as an invalid one.
    void ActionPropAnimation(int index) override { ActionPropAnimation(GetPropAction(index)); }
    void ActionPropAnimation(std::string_view triggerName) override { ActionPropAnimation(GetPropAction(triggerName)); }
    void ActionPropAnimation(const PropActionParam& action) override;
    PropActionParam GetPropAction(int index) const override;
    /// Of two with one name, the first.
    PropActionParam GetPropAction(std::string_view triggerName) const override;

    /// Back to the parent and pose it woke with, if it has left them.
    void ResetPropTransform() override;
    /// To a world position and rotation.
    void MoveProp(const Vector3& position, const Quaternion& rotation, const Vector3& scale) override;
    /// On from its present local pose. The scale is not applied.
    void MovePropAdditive(const Vector3& position, const Quaternion& rotation, const Vector3& scale) override;
    void MovePropOnLocal(const Vector3& position, const Quaternion& rotation) override;
    void MovePropOnLocal(const Vector3& position, const Quaternion& rotation, const Vector3& scale) override;
    /// To a pose in the frame of another object, without following it.
    void MovePropRelation(const GameObject& relation, const Vector3& position, const Quaternion& rotation,
                          const Vector3& scale) override;
    /// Makes the next move a linear tween.
    void ReadyToSmooth(float duration) override { _smoothDuration = duration; }

    /// An empty target is the prop's home. `isStay` keeps the world pose. A part of the prop itself is refused.
    void AttachToTransform(Ref<GameObject> target, bool isStay) override;
    /// Tells the character that it holds this prop, until the prop is hidden or reset. It does not re-parent.
    void SetAttachToChara(AdvChara& chara, CharaNode nodeToAttach) override;

    /// Fades out if it is visible and calls `onBetween`; if it is visible after that, fades in and calls `onEnd`.
    /// The next request replaces the callbacks that are still pending.
    void ActionBetweenDither(float fadeDuration, Callback onBetween, Callback onEnd) override;

    void ResetPropEverything() override;

private:
    void OnAwakeInitialize() override;
    void SetInitial() override { _initial = DestinationCoord::Of(*AnchorTransform()); }
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnChangeVisible(bool flag) override;

    template <typename Place>
    void Move(Place place);
    Routine RoutineSmoothMove(DestinationCoord from, DestinationCoord to, float duration);
    void CheckDettachFromChara();

    void OnStartDitherFadeEnd();
    void OnFadeAllEnd();

    Ref<Engine::Animator> _propAnimator;
    std::vector<std::optional<PropActionParam>> _propActions;

    LastValueSubject<PropActionParam> _subjectAction;
    Subscription _disposeUpdate;

    DestinationCoord _initial;
    bool _isMoved = false;
    /// Set while the next move is to be a tween.
    std::optional<float> _smoothDuration;
    RoutineHandle _disposeSmoothMove;

    Ref<AdvChara> _attachedChara;
    CharaNode _nodeToAttach = CharaNode::Head;

    MaterialCopies m_materials;
    std::optional<DitherFade> _ditherfade;
    Callback m_onBetween;
    Callback m_onEnd;
    float m_fadeDuration = 0.0f;
};

} // namespace Halvern

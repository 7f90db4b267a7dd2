#pragma once

#include <array>

#include "characters/adv_chara_model.h"
#include "characters/chara.h"

namespace Engine {
class SkinnedMeshRenderer;
class SpringBones;
} // namespace Engine

namespace Halvern {

class AdvCharaOffCameraDisabler;
class AdvCharaStyleChange;
class DynamicProp;

/// One story character, on the root of its object; the registry creates and owns it. It hides itself in its first step
/// and is shown by commands.
///
/// While it has *focus* its animator and spring bones run; without, it holds its pose. Look-at, spring bones, style
/// and bone root are optional parts.
class AdvChara : public UpdateableComponent, public IChara {
public:
    using Node = AdvCharaModel::Node;

    void Describe(Engine::Fields& fields) override;
    /// For the registry, right after it has made the character.
    void Setup(CharaID id);
    void OnUpdate(float delta) override;

    Ref<GameObject> Head() const override { return m_headNode; }
    Ref<GameObject> Transform() const override { return m_transform; }
    void SetTransform(Ref<GameObject> root) override { m_transform = std::move(root); }
    CharaID ID() const override { return m_id; }
    void DestroyChara() override { Object().Destroy(); }
    void SetEnable(bool isEnable) override;

    Ref<AdvCharaModel> Model() const { return m_model; }
    Ref<GenericLookTargetIK> Look() const { return m_lookTarget; }
    Ref<AdvCharaStyleChange> StyleChange() const { return m_styleChange; }
    Ref<Engine::SkinnedMeshRenderer> FaceRenderer() const { return m_faceRenderer; }
    Ref<GameObject> RightHand() const { return m_rightHandNode; }
    Ref<GameObject> LeftHand() const { return m_leftHandNode; }
    /// The head for anything but a hand.
    Ref<GameObject> GetNode(Node node) const;

    bool IsForcused() const { return m_isForcused; }
    void SetForcus(bool isForcus);
    /// Takes effect in the character's next step, so on a hidden one not before it is shown.
    void ReserveForcus(bool isForcusd);
    /// Both do nothing while the animation limit is off. One who loses focus jumps to the end of their motion.
    void OnPlayVoice();
    void OnNonForccus();

    /// Hangs the character on something that moves with the player. `rotation` is in Euler degrees.
    void AttachTo(Ref<GameObject> target, const Vector3& offset, const Vector3& rotation, const Vector3& scale);
    /// Back onto the stage, with the same local position and rotation.
    void Detach();
    /// Both do nothing while attached.
    void AttachMirroring(const Vector3& scale, bool isMirroring, bool isTrackingHead);
    void DetachMirroring() { AttachMirroring(Vector3(1.0f), false, false); }

    /// For a prop to call. The bone root is active while any node holds one.
    void OnAttachProp(DynamicProp& prop, Node node);
    void OnDettachProp(DynamicProp& prop, Node node);
    Ref<GameObject> BoneRoot() const { return m_boneRoot; }
    bool IsRootBoneActive() const { return m_isRootBoneActive; }

    /// Back to hidden and neutral, for the next scenario.
    void OnEndSequence();
    /// Gives a shown character the default motion, face and look target, where the scenario has chosen none.
    void ApplySafetySettings();
    void PlayDefaultAnimation();
    void PlayDefaultFacial();
    void ResetSaftyFlags() { HasInitialLookAt = HasInitialMotion = HasInitialFacial = false; }
    void DisableLookAt();

    /// Switches what the disablers list when the character comes into view or leaves it.
    void UpdateVisible();
    void SetVisible(bool isVisible) { m_isVisible |= isVisible; }
    void SetupNodes() const {}

    /// Set by the commands with which the scenario chooses these.
    bool HasInitialLookAt = false;
    bool HasInitialMotion = false;
    bool HasInitialFacial = false;
    /// Where the last row that placed the character wants it. During a dip it has yet to get there.
    Vector3 NextPosition{0.0f};

private:
    void SetForcusedComponentActive(bool isActive);
    void SetRootBoneActive(bool isActive);
    void RestLookAt();
    Ref<DynamicProp>& PropOn(Node node);

    CharaID m_id = CharaID::BASE;
    Ref<GameObject> m_headNode;
    Ref<GameObject> m_rightHandNode;
    Ref<GameObject> m_leftHandNode;
    Ref<GameObject> m_boneRoot;
    std::vector<Ref<AdvCharaOffCameraDisabler>> m_disablers;
    std::string m_faceNodeName = "face";
    bool m_isDeactivateOnStart = true;

    Ref<GameObject> m_transform;
    Ref<GameObject> m_parent;
    Ref<AdvCharaModel> m_model;
    Ref<AdvCharaStyleChange> m_styleChange;
    Ref<GenericLookTargetIK> m_lookTarget;
    Ref<Engine::SpringBones> m_springManager;
    Ref<Engine::SkinnedMeshRenderer> m_faceRenderer;
    std::array<Ref<DynamicProp>, static_cast<size_t>(Node::Count)> m_propsAttached;

    bool m_isForcused = true;
    bool m_isForcusReserved = false;
    bool m_isAttached = false;
    bool m_isRootBoneActive = false;
    bool m_isVisible = true;
    bool m_wasVisible = true;
};

} // namespace Halvern

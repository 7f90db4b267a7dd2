/*
 * Runs one story character from setup to the end of a scenario: visibility, focus, attachment,
 * props and default poses. Commands may act on it before its first step, so Setup gathers all that
 * they use. Focus is either switched at once or reserved for the next step, and both ways end in
 * SetForcusedComponentActive. OnEndSequence undoes in a fixed order what a scenario may have
 * changed and leaves the character hidden.
 */
#include "characters/adv_chara.h"

#include <algorithm>

#include "characters/adv_chara_parts.h"
#include "characters/characters_manager.h"
#include "characters/look/generic_look_target_ik.h"
#include "characters/props/dynamic_prop.h"
#include "engine/animation/spring_bones.h"
#include "foundation/math/transform_extension.h"

namespace Halvern {
namespace {

bool IsAnimationLimited() {
    return CharactersManager::Instance()->IsLimitAnimatableChara();
}

} // namespace

ENGINE_COMPONENT(AdvChara);

void AdvChara::Describe(Engine::Fields& fields) {
    fields("m_id", m_id)("m_headNode", m_headNode);
    fields("m_rightHandNode", m_rightHandNode)("m_leftHandNode", m_leftHandNode)("m_boneRoot", m_boneRoot);
    fields("m_disablers", m_disablers)("m_faceNodeName", m_faceNodeName);
    fields("m_isDeactivateOnStart", m_isDeactivateOnStart);
}

// Nothing is left to the first run, which a reset or a command may well come before.
void AdvChara::Setup(CharaID id) {
    m_id = id;
    m_transform = Object();
    // Remembered as the place to which Detach returns the character.
    m_parent = Object().Parent();
    // The style, look-at and spring components may be absent, which is why their uses are guarded.
    // The model is required.
    m_styleChange = GetComponent<AdvCharaStyleChange>();
    m_lookTarget = GetComponent<GenericLookTargetIK>();
    m_springManager = GetComponent<Engine::SpringBones>();
    m_model = GetComponent<AdvCharaModel>();
    m_model->Setup(*this);
    if (const Ref<GameObject> face = TransformExtension::FindDeep(Object(), m_faceNodeName)) {
        m_faceRenderer = face->GetComponent<Engine::SkinnedMeshRenderer>();
    }
    SetRootBoneActive(false);
}

void AdvChara::OnUpdate(float /*delta*/) {
    // Hides the character once, as SetEnable clears the flag. If a command has called SetEnable
    // before the first step, the flag is already down and that choice stands. A reserved focus
    // waits for a later step.
    if (m_isDeactivateOnStart) {
        SetEnable(false);
    } else if (std::exchange(m_isForcusReserved, false)) {
        SetForcusedComponentActive(m_isForcused);
    }
}

void AdvChara::SetEnable(bool isEnable) {
    m_isDeactivateOnStart = false;
    SetIsActive(isEnable);
    Object().SetActive(isEnable);
    // Setting both to the same value keeps UpdateVisible from taking the switch itself for a
    // change of view.
    m_wasVisible = m_isVisible = isEnable;
}

Ref<GameObject> AdvChara::GetNode(Node node) const {
    return node == Node::LeftHand ? m_leftHandNode : node == Node::RightHand ? m_rightHandNode : m_headNode;
}

void AdvChara::SetForcus(bool isForcus) {
    m_isForcused = isForcus;
    SetForcusedComponentActive(isForcus);
}

// The step applies whatever m_isForcused holds by then, so of several changes before it the last
// one counts.
void AdvChara::ReserveForcus(bool isForcusd) {
    m_isForcused = isForcusd;
    m_isForcusReserved = true;
}

void AdvChara::OnPlayVoice() {
    if (IsAnimationLimited() && !m_isForcused) {
        ReserveForcus(true);
    }
}

void AdvChara::OnNonForccus() {
    if (!IsAnimationLimited() || !m_isForcused) {
        return;
    }
    m_isForcused = false;
    // A hidden character just loses the flag. For one that is shown, the components are switched
    // off in the next step, which leaves the animator running while the skip takes the motion to
    // its end.
    if (Object().IsActiveSelf()) {
        ReserveForcus(false);
        m_model->SkipAnimation();
    }
}

void AdvChara::SetForcusedComponentActive(bool isActive) {
    m_model->Animator()->SetEnabled(isActive);
    if (m_springManager) {
        m_springManager->SetEnabled(isActive);
    }
    if (m_lookTarget) {
        m_lookTarget->IsAnimatorEnable = isActive;
    }
}

// The parent is changed without keeping the world placement, and then the local values are set
// relative to the new parent.
void AdvChara::AttachTo(Ref<GameObject> target, const Vector3& offset, const Vector3& rotation, const Vector3& scale) {
    m_transform->SetParent(std::move(target), false);
    m_transform->SetLocalPosition(offset);
    m_transform->SetLocalEulerAngles(rotation);
    m_transform->SetLocalScale(scale);
    m_isAttached = true;
}

void AdvChara::Detach() {
    // Clearing the flag here makes a second call harmless, and lets mirroring work again.
    if (std::exchange(m_isAttached, false)) {
        m_transform->SetParent(m_parent, false);
        m_transform->SetLocalScale(Vector3(1.0f));
    }
}

void AdvChara::AttachMirroring(const Vector3& scale, bool isMirroring, bool isTrackingHead) {
    if (m_isAttached) {
        return;
    }
    if (m_springManager) {
        // Spring bones rest while mirroring and come back when DetachMirroring passes false.
        m_springManager->SetEnabled(!isMirroring);
    }
    m_transform->SetLocalScale(scale);
    if (m_lookTarget) {
        m_lookTarget->IsPlayerMirrorAttach = isMirroring && isTrackingHead;
    }
}

// Gives the slot itself, so callers can assign to it. Nodes other than the hands share the head's
// slot.
Ref<DynamicProp>& AdvChara::PropOn(Node node) {
    const bool isHand = node == Node::RightHand || node == Node::LeftHand;
    return m_propsAttached[Engine::ToInt(isHand ? node : Node::Head)];
}

void AdvChara::OnAttachProp(DynamicProp& prop, Node node) {
    PropOn(node) = prop;
    SetRootBoneActive(true);
}

void AdvChara::OnDettachProp(DynamicProp& prop, Node node) {
    // If prop B has taken the right hand from prop A, a late call for A leaves B in its slot and
    // the bone root active.
    if (PropOn(node) == &prop) {
        PropOn(node) = nullptr;
    }
    if (std::ranges::none_of(m_propsAttached, &Ref<DynamicProp>::Get)) {
        SetRootBoneActive(false);
    }
}

void AdvChara::SetRootBoneActive(bool isActive) {
    // The state is kept even for a character without a bone root, so it can still be asked for.
    m_isRootBoneActive = isActive;
    if (m_boneRoot) {
        m_boneRoot->SetActive(isActive);
    }
}

void AdvChara::OnEndSequence() {
    ResetSaftyFlags();
    // Mirroring cannot end while the character is attached, and it must have ended before the gaze comes to rest.
    Detach();
    DetachMirroring();
    if (m_lookTarget) {
        RestLookAt();
    }
    if (m_styleChange) {
        m_styleChange->CharaStyleChange(false);
    }
    // RestLookAt gives focus, so this has to follow it. While the animation limit is on, it takes
    // the focus away again.
    OnNonForccus();
    m_model->OnEndSequence();
    SetEnable(false);
}

// The character is shown and focused for a moment, so that the gaze can be worked out once with
// its animator on. Updates then stop, and it is hidden again.
void AdvChara::RestLookAt() {
    SetEnable(true);
    SetForcus(true);
    m_lookTarget->SetLookAtTransform(nullptr, true);
    m_lookTarget->UpdateLookAtProcess();
    m_lookTarget->IsUpdate = false;
    SetEnable(false);
}

void AdvChara::ApplySafetySettings() {
    if (!IsActive()) {
        return;
    }
    if (!HasInitialMotion) {
        PlayDefaultAnimation();
    }
    // A shadow is given no default expression.
    if (!HasInitialFacial && !GameDefine::IsShadow(m_id)) {
        PlayDefaultFacial();
    }
    if (m_lookTarget) {
        if (!HasInitialLookAt) {
            m_lookTarget->SetLookAtTransform(nullptr, true);
        }
        // Set also for a look target that the scenario chose, so the update below covers the body
        // in both cases.
        m_lookTarget->BodyLookAtTrigger = true;
        m_lookTarget->UpdateLookAtProcess();
    }
}

// A skip runs every layer to its end, so each default holds back where the other layer has been chosen.
void AdvChara::PlayDefaultAnimation() {
    // If the scenario chose a face but no motion, the default motion plays without a skip, which
    // would rush the chosen face to its end. With neither chosen, both defaults skip.
    m_model->PlayAnimation(AdvCharaModel::_DEFAULT_MOTION_ID, false, !HasInitialFacial);
}

void AdvChara::PlayDefaultFacial() {
    m_model->PlayAnimation(AdvCharaModel::_DEFAULT_FACIAL_ID, false, !HasInitialMotion);
}

void AdvChara::DisableLookAt() {
    if (m_lookTarget) {
        m_lookTarget->SetEnabled(false);
    }
}

void AdvChara::UpdateVisible() {
    if (m_disablers.empty()) {
        return;
    }
    // One visible part is enough to count as in view.
    m_isVisible = std::ranges::any_of(m_disablers, [](const auto& disabler) { return disabler->IsVisible(); });
    if (std::exchange(m_wasVisible, m_isVisible) != m_isVisible) {
        // The first disabler does the switching for the whole character, and only when the view
        // has changed.
        m_disablers.front()->SetEnables(m_isVisible);
    }
}

} // namespace Halvern

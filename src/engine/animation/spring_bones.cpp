/*
 * Lets chains of bones trail behind the motion of their parents. `Awake` records each bone's rest
 * rotation and the place of its tip; `Settle` then pulls every tip towards where it would rest and
 * turns the bone after it. Bones of a chain are stored parent first, so a child starts from its
 * parent's new rotation.
 */
#include "engine/animation/spring_bones.h"

#include "engine/animation/rig.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace Engine {

ENGINE_COMPONENT(SpringBones);

void SpringBones::Describe(Fields& fields) {
    fields("m_roots", m_roots)("m_stiffness", m_stiffness)("m_damping", m_damping)("m_maxAngle", m_maxAngle);
}

void SpringBones::Awake() {
    for (const std::string& name : m_roots) {
        if (const Ref<GameObject> root = FindAnimatedObject(Object(), name)) {
            AddChain(root);
        } else {
            Log::Error("'{0}' has no bone '{1}' to swing.", Object().Path(), name);
        }
    }
}

void SpringBones::AddChain(Ref<GameObject> root) {
    // Follows first children only. The last object of a chain gets no entry, as it has no child to
    // serve as its tip.
    for (Ref<GameObject> bone = std::move(root); bone->ChildCount() > 0; bone = bone->Child(0)) {
        m_bones.push_back({bone, bone->LocalRotation(), bone->Child(0)->LocalPosition()});
    }
}

void SpringBones::OnDisable() {
    // The next `Settle` then starts at rest rather than from old tips and velocities.
    m_isSwinging = false;
    for (const Bone& bone : m_bones) {
        if (bone.object) {
            bone.object->SetLocalRotation(bone.restRotation);
        }
    }
}

void SpringBones::Settle() {
    for (Bone& bone : m_bones) {
        if (bone.object) {
            Swing(bone, Time::Delta());
        }
    }
    m_isSwinging = true;
}

void SpringBones::Swing(Bone& bone, float seconds) const {
    GameObject& object = *bone.object;
    // The resting tip and the direction below are both measured from the rest rotation, so last
    // frame's swing must go first.
    object.SetLocalRotation(bone.restRotation);
    const Vector3 restingTip = object.TransformPoint(bone.tipOffset);
    if (!m_isSwinging) {
        bone.tip = restingTip;
        bone.velocity = Vector3(0.0f);
    }
    // The implicit form of the spring stays calm however long a frame lasts.
    bone.velocity = (bone.velocity + (restingTip - bone.tip) * (m_stiffness * seconds)) /
                    (1.0f + std::abs(m_damping) * seconds + std::abs(m_stiffness) * seconds * seconds);
    const Vector3 direction = object.InverseTransformPoint(bone.tip + bone.velocity * seconds);

    const float angle = Angle(bone.tipOffset, direction);
    const Quaternion swing = FromToRotation(bone.tipOffset, direction);
    // An angle of 60 with a limit of 30 takes half of the swing.
    object.SetLocalRotation(bone.restRotation *
                            (angle > m_maxAngle ? Slerp(NO_ROTATION, swing, m_maxAngle / angle) : swing));
    // Taken from the final rotation, so the tip keeps its distance from the bone and respects the
    // limit.
    bone.tip = object.TransformPoint(bone.tipOffset);
}

} // namespace Engine

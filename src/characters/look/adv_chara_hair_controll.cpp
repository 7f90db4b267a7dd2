/*
 * Converts the head's direction, measured in the body's space, into bends for three chains of hair
 * bones. Awake stores the rest angles, and the bends are set from those rather than added to the
 * present pose, so repeated calls do not pile up. For one character, certain motions suspend this
 * and leave the hair untouched.
 */
#include "characters/look/adv_chara_hair_controll.h"

#include "characters/adv_chara.h"
#include "characters/look/direction_angles.h"

namespace Halvern {
namespace {

/// Degrees that the head turns for each degree that the hair bends.
constexpr float PITCH_PER_BEND = 2.5f;
constexpr float YAW_PER_BEND = 6.0f;

} // namespace

ENGINE_COMPONENT(AdvCharaHairControll);

void AdvCharaHairControll::Describe(Engine::Fields& fields) {
    fields("BcOmitMotionList", BcOmitMotionList)("BodyTransform", BodyTransform)("HeadTransform", HeadTransform);
    fields("HairCenterTransforms", m_center.bones);
    fields("HairRightTransforms", m_right.bones)("HairLeftTransforms", m_left.bones);
}

void AdvCharaHairControll::Awake() {
    Chara = GetComponent<AdvChara>();
    defaultBodyRotation = ElevationOf(Object().InverseTransformDirection(BodyTransform->Forward()));
    for (Chain* chain : {&m_center, &m_right, &m_left}) {
        // Empty entries go first, because Bend pairs bones and rest angles by index.
        std::erase(chain->bones, nullptr);
        for (const Ref<GameObject>& bone : chain->bones) {
            chain->restAngles.push_back(bone->LocalEulerAngles());
        }
    }
}

void AdvCharaHairControll::SupportHairControll() const {
    if (CheckBcMotion()) {
        return;
    }
    const Vector3 direction = BodyTransform->InverseTransformDirection(HeadTransform->Forward());
    const float pitch = ElevationOf(direction) / PITCH_PER_BEND;
    const float yaw = HeadingOf(direction) / YAW_PER_BEND;
    // With the head 25 degrees up and 30 to the right, pitch is 10 and yaw is 5: the centre gets
    // -10, the right chain -5 and the left -15.
    Bend(m_center, -pitch);
    Bend(m_right, yaw - pitch);
    Bend(m_left, -yaw - pitch);
}

void AdvCharaHairControll::Bend(const Chain& chain, float degrees) const {
    for (size_t i = 0; i < chain.restAngles.size(); ++i) {
        // The bend shrinks towards the tip: -10 gives -10, -5 and -3.3 for the first three bones,
        // before the body's own rest elevation is taken off each.
        const float share = degrees / static_cast<float>(i + 1) - defaultBodyRotation;
        chain.bones[i]->SetLocalEulerAngles(chain.restAngles[i] + Engine::RIGHT * share);
    }
}

bool AdvCharaHairControll::CheckBcMotion() const {
    if (Chara->ID() != CharaID::BELCOTE) {
        return false;
    }
    const int motion = Chara->Model()->Animator()->GetInteger(AdvCharaAnimation::_PARAM_ID_STRING);
    return std::ranges::count(BcOmitMotionList, motion) > 0;
}

} // namespace Halvern

/*
 * Steers body, neck, head and eyes towards a look point that moves between targets. The setters
 * only file a request; a step in LateUpdate records the animated pose, turns the bones towards the
 * present point, and then picks up the request, so a new target takes effect from a later step.
 * Fading of the bone weights runs separately in Update. The object at the look point is also
 * state: its position is where the next stretch of a transition starts.
 */
#include "characters/look/generic_look_target_ik.h"

#include "characters/face_components.h"
#include "characters/look/adv_chara_hair_controll.h"
#include "characters/look/direction_angles.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/math/quaternion_extension.h"
#include "ingame/stage/main_position.h"

namespace Halvern {
namespace {

// Squared, so points closer than about 0.00001 units count as one.
constexpr float SAME_POINT_SQUARED_DISTANCE = 1e-10f;
constexpr float BLINKING_TURN_DEGREES = 60.0f;
constexpr float PERCENT = 100.0f;

constexpr float SACCADE_INTERVAL_SECONDS = 4.0f;
constexpr float OMITTED_SACCADE_CHANCE = 0.2f;
/// The mean of several draws favours small offsets.
constexpr int SACCADE_DRAWS = 5;

/// The share of the eyes' range in which the lids stay as they are.
constexpr float LID_DEAD_ZONE = 0.1f;
/// Places in a row of the table.
constexpr std::array UPWARD_SHAPES{0, 1, 4, 5};
constexpr std::array DOWNWARD_SHAPES{2, 3, 6, 7};

bool IsSamePoint(const Vector3& a, const Vector3& b) {
    return glm::dot(a - b, a - b) < SAME_POINT_SQUARED_DISTANCE;
}

} // namespace

ENGINE_COMPONENT(GenericLookTargetIK);

const GenericLookTargetIK::WaightFreeze GenericLookTargetIK::WaightFreezeAll{true, true, true};
const GenericLookTargetIK::WaightFreeze GenericLookTargetIK::WaightFreezeNone{};

// 350 becomes -10 and -200 becomes 160. An angle more than one turn out of range stays out of
// range.
float GenericLookTargetIK::ChangeEffectiveValue(float rotate) {
    return rotate > 180.0f ? rotate - 360.0f : rotate < -180.0f ? rotate + 360.0f : rotate;
}

void GenericLookTargetIK::Describe(Engine::Fields& fields) {
    fields("m_bodyTransform", m_body.bone)("mDefaultBodyWaight", m_body.defaultWaight);
    fields("m_NeckTransform", m_neck.bone)("mDefaultNeckWaight", m_neck.defaultWaight);
    fields("m_HeadTransform", m_head.bone)("mDefaultHeadWaight", m_head.defaultWaight);
    fields("LeftEyeTransform", LeftEyeTransform)("RightEyeTransform", RightEyeTransform);
    fields("faceMesh", faceMesh)("LookAtMorpthTargetData", LookAtMorpthTargetData)("m_id", m_id);
    fields("EyeLinitYMax", EyeLinitYMax)("EyeLimitYMin", EyeLimitYMin);
    fields("EyeLinitXInside", EyeLinitXInside)("EyeLimitXOutside", EyeLimitXOutside)("m_IsEyeLookAt", m_IsEyeLookAt);
    fields("isForceSetEyeRLocalPosition", isForceSetEyeRLocalPosition);
    fields("forceSetEyeRLocalPosition", forceSetEyeRLocalPosition);
    fields("lookAtObject", lookAtObject)("m_DefaultLookTarget", m_DefaultLookTarget);
    fields("m_ChangeTime", m_ChangeTime)("m_blinkWaitDuration", m_blinkWaitDuration);
}

void GenericLookTargetIK::Awake() {
    faceAnimator = Object().GetComponentInChildren<FaceAnimationManager>();
    HairController = GetComponent<AdvCharaHairControll>();
    // Stays null without a table or a row for this id; the eyes then still turn, but LookingMorph
    // leaves the lids alone.
    MorpthTargetList = LookAtMorpthTargetData ? LookAtMorpthTargetData->FindData(m_id) : nullptr;
    TargetTransform = m_DefaultLookTarget;
    TargetPosition = m_NextTargetPosition = m_DefaultLookTarget->Position();
    defaultRotateLQuaternion = LeftEyeTransform->LocalRotation();
    defaultRotateRQuaternion = RightEyeTransform->LocalRotation();
    defaultRotateL = LeftEyeTransform->LocalEulerAngles();
    for (Part* part : Parts()) {
        part->waight = part->defaultWaight;
        part->animatedRotation = part->turnedRotation = part->bone->LocalRotation();
    }
}

void GenericLookTargetIK::SetLookAtTransform(Ref<GameObject> lookat, bool isSkip) {
    // Passing no object always files a request for the default target, while the object already
    // followed at rest is left alone, so its transition does not start over.
    if (!lookat || lookat != TargetTransform) {
        const Ref<GameObject> target = lookat ? lookat : m_DefaultLookTarget;
        RequestChange(target, target->Position());
    }
    if (isSkip) {
        JumpToTarget();
    }
}

void GenericLookTargetIK::SetLookAtPosition(const Vector3& lookAtPosition, bool isSkip) {
    // A request is dropped only if the character already looks at, or is heading for, this same
    // fixed point. Coming from an object always counts as a change, even if the object stands
    // there.
    if (TargetTransform || NextTargetTransform || !IsSamePoint(lookAtPosition, m_NextTargetPosition)) {
        RequestChange(nullptr, lookAtPosition);
    }
    if (isSkip) {
        JumpToTarget();
    }
}

// Clearing the followed object holds a resting gaze at its last position until the transition
// starts. The timer is reset so that a transition already under way starts its timing afresh.
void GenericLookTargetIK::RequestChange(Ref<GameObject> target, const Vector3& position) {
    TargetTransform = nullptr;
    NextTargetTransform = std::move(target);
    m_NextTargetPosition = position;
    m_isChangeRequested = true;
    changeTimer = 0.0f;
}

// The request stays filed, but with the look point already at the new place the angle to it is
// normally zero, so no blink is started and the transition has no distance to cover.
void GenericLookTargetIK::JumpToTarget() {
    TargetPosition = m_NextTargetPosition;
    lookAtObject->SetPosition(TargetPosition);
}

void GenericLookTargetIK::SetChangeWaight(const WaightFreeze& waightFreeze, float changeTime) {
    // Listed as body, neck, head to match Parts(); the struct declares its fields in another
    // order.
    const std::array frozen{waightFreeze.fleezeBodyWaight, waightFreeze.fleezeNeckWaight,
                            waightFreeze.fleezeHeadWaight};
    // An unchanged set of frozen bones returns here, so repeating a call does not restart a fade
    // in progress.
    if (std::ranges::equal(Parts(), frozen, {}, &Part::isFrozen)) {
        return;
    }
    for (size_t i = 0; i < frozen.size(); ++i) {
        Parts()[i]->isFrozen = frozen[i];
        // The fade starts from the present weight, so reversing one halfway does not make the bone
        // jump.
        Parts()[i]->lastWaight = Parts()[i]->waight;
    }
    mWaightChangeTime = changeTime;
    mWaightTimer = 0.0f;
    isWaightChange = true;
}

void GenericLookTargetIK::Update() {
    if (!isWaightChange || mWaightChangeTime <= 0.0f) {
        return;
    }
    mWaightTimer += Engine::Time::Delta();
    for (Part* part : Parts()) {
        // With a default of 40, a bone being frozen from full weight is at 20 when half the time
        // has passed.
        const float target = part->isFrozen ? 0.0f : part->defaultWaight;
        part->waight = Engine::Lerp(part->lastWaight, target, mWaightTimer / mWaightChangeTime);
    }
    isWaightChange = mWaightTimer <= mWaightChangeTime;
}

void GenericLookTargetIK::LateUpdate() {
    if (IsUpdate) {
        UpdateLookAtProcess();
        // Written after the step, so a direct call to UpdateLookAtProcess does not place the eye.
        if (isForceSetEyeRLocalPosition) {
            RightEyeTransform->SetLocalPosition(forceSetEyeRLocalPosition);
        }
    } else if (HairController) {
        HairController->SupportHairControll();
    }
}

// The order matters: the turn starts from the recorded pose, the request is measured against the
// look point just set, and the hair reads the head after it has turned.
void GenericLookTargetIK::UpdateLookAtProcess() {
    RecordAnimatedPose();
    UpdateLookAt();
    UpdateChangeLookAt();
    if (HairController) {
        HairController->SupportHairControll();
    }
}

void GenericLookTargetIK::RecordAnimatedPose() {
    // The exchange stands first so that the trigger is used up even while the animator is enabled;
    // otherwise it would linger and fire after the animator is switched off.
    if (!std::exchange(BodyLookAtTrigger, false) && !IsAnimatorEnable) {
        return;
    }
    for (Part* part : Parts()) {
        // A step between two of the animator's finds the bone as the last step turned it, which is no new pose.
        if (part->bone->LocalRotation() != part->turnedRotation) {
            part->animatedRotation = part->bone->LocalRotation();
        }
    }
}

void GenericLookTargetIK::UpdateLookAt() {
    // An object's position is read again in each step, so a moving target is followed during a
    // transition as well as at rest. A fixed point has no object and keeps TargetPosition.
    if (const Ref<GameObject>& followed = isChangeTarget ? NextTargetTransform : TargetTransform) {
        TargetPosition = followed->Position();
    }
    Vector3 point = TargetPosition;
    if (isChangeTarget) {
        changeTimer += Engine::Time::Delta();
        if (changeTimer < m_ChangeTime) {
            // The start is the point reached in the last step, not the original one, so progress
            // compounds. With a change time of 1 second and steps of 0.1, the distance left is
            // 0.9, then 0.72, then 0.504 of the whole.
            point = Engine::Lerp(lookAtObject->Position(), TargetPosition, changeTimer / m_ChangeTime);
        } else {
            TargetTransform = NextTargetTransform;
            isChangeTarget = false;
        }
    }
    GenericLookAtAnimation(point);
    lookAtObject->SetPosition(point);
}

void GenericLookTargetIK::UpdateChangeLookAt() {
    if (!std::exchange(m_isChangeRequested, false)) {
        return;
    }
    const Vector3 head = m_head.bone->Position();
    // The angle is seen from the head, so distance alone does not cause a blink. Below 60 degrees
    // the transition starts without one.
    if (Engine::Angle(m_NextTargetPosition - head, lookAtObject->Position() - head) < BLINKING_TURN_DEGREES) {
        StartTransition();
        return;
    }
    if (IsAnimatorEnable && faceAnimator) {
        faceAnimator->StartBlinkEye();
    }
    // StartTransition reads the requested position when it runs, so a newer request made during
    // the wait is the one it heads for.
    Engine::AfterSeconds(*this, m_blinkWaitDuration, [this] { StartTransition(); });
}

void GenericLookTargetIK::StartTransition() {
    changeTimer = 0.0f;
    isChangeTarget = true;
    TargetPosition = m_NextTargetPosition;
}

void GenericLookTargetIK::GenericLookAtAnimation(const Vector3& point) {
    for (const Part* part : Parts()) {
        // Going back to the animated rotation first keeps the turn of the last step from being
        // added again. Body comes before neck and head, so that a bone carried along by an earlier
        // one is turned from where it ended up.
        part->bone->SetLocalRotation(part->animatedRotation);
        RotateHeadParts(*part, point);
    }
    if (IsPlayerMirrorAttach) {
        TrackMirroredPlayer();
    }
    for (Part* part : Parts()) {
        // Taken after the mirror turn as well, since RecordAnimatedPose compares against it to
        // tell the animator's pose from this component's own result.
        part->turnedRotation = part->bone->LocalRotation();
    }
    UpdateSaccade();
    TurnEyes(point);
}

void GenericLookTargetIK::RotateHeadParts(const Part& part, const Vector3& point) {
    GameObject& bone = *part.bone;
    // A bone standing on the point has no direction to face, and a weight of 0 leaves the animated
    // pose as it is. A weight of 50 turns the bone halfway.
    if (part.waight != 0.0f && !IsSamePoint(bone.Position(), point)) {
        const Quaternion facing = QuaternionExtension::GetLookAt(bone.Position(), point);
        bone.SetRotation(Engine::Slerp(bone.Rotation(), facing, part.waight / PERCENT));
    }
}

void GenericLookTargetIK::TrackMirroredPlayer() const {
    // The heading is wrapped before it is halved: 350 becomes -10 and gives a turn of 5 degrees,
    // where the raw angle would give -175.
    const float heading = ChangeEffectiveValue(MainPosition::CameraTransform()->EulerAngles().y);
    const Quaternion halfTurn = Engine::AngleAxis(-heading / 2.0f, Engine::UP);
    for (const Ref<GameObject>& bone : {m_body.bone, m_head.bone}) {
        bone->SetLocalRotation(bone->LocalRotation() * halfTurn);
    }
}

void GenericLookTargetIK::UpdateSaccade() {
    m_saccadeTimer += Engine::Time::Delta();
    if (m_saccadeTimer < SACCADE_INTERVAL_SECONDS) {
        return;
    }
    m_saccadeTimer = 0.0f;
    // A draw of 0.2 or less keeps the previous offset for another interval. A new one is the mean
    // of five draws and stays within 1 degree either way.
    if (Engine::Random::Value() > OMITTED_SACCADE_CHANCE) {
        m_saccadeDegrees = 0.0f;
        for (int draw = 0; draw < SACCADE_DRAWS; ++draw) {
            m_saccadeDegrees += Engine::Random::Range(-1.0f, 1.0f) / SACCADE_DRAWS;
        }
    }
}

void GenericLookTargetIK::TurnEyes(const Vector3& point) const {
    if (!m_IsEyeLookAt) {
        LeftEyeTransform->SetLocalRotation(defaultRotateLQuaternion);
        RightEyeTransform->SetLocalRotation(defaultRotateRQuaternion);
        return;
    }
    // Positive yaw is to the right, so the limits swap and change sign between the eyes. With 30
    // inside and -40 outside, the left eye gets -40 to 30 and the right eye -30 to 40. The lids
    // follow the right eye's pitch alone.
    CalculateEyeRotation(*LeftEyeTransform, point, EyeLimitXOutside, EyeLinitXInside);
    LookingMorph(CalculateEyeRotation(*RightEyeTransform, point, -EyeLinitXInside, -EyeLimitXOutside));
}

float GenericLookTargetIK::CalculateEyeRotation(GameObject& eye, const Vector3& point, float lowestYaw,
                                                float highestYaw) const {
    // Points, not a direction: only they come out right on a character that is drawn mirrored.
    const GameObject& head = *m_head.bone;
    const Vector3 direction = head.InverseTransformPoint(point) - head.InverseTransformPoint(eye.Position());
    // The saccade is added before clamping, so it cannot push an eye past its limits.
    const float pitch = Engine::Clamp(ElevationOf(direction) + m_saccadeDegrees, EyeLimitYMin, EyeLinitYMax);
    const float yaw = Engine::Clamp(HeadingOf(direction) + m_saccadeDegrees, lowestYaw, highestYaw);
    eye.SetLocalEulerAngles(defaultRotateL + Vector3(pitch, yaw, 0.0f));
    return pitch;
}

void GenericLookTargetIK::LookingMorph(float pitch) const {
    // The places below run up to 7, so a row with fewer than eight entries is not used at all.
    if (!faceMesh || !MorpthTargetList ||
        MorpthTargetList->MorpthTargetIndex.size() < UPWARD_SHAPES.size() + DOWNWARD_SHAPES.size()) {
        return;
    }
    const auto write = [this](const auto& places, float share) {
        for (const int place : places) {
            faceMesh->SetBlendShapeWeight(MorpthTargetList->MorpthTargetIndex[place],
                                          share * Engine::BlendShape::FULL_WEIGHT);
        }
    };
    // Only the lids of the side looked to are written, so that what else moves the other ones keeps them.
    const bool isUp = pitch >= EyeLinitYMax * LID_DEAD_ZONE;
    // With limits of 30 and -22, the lids react from 3 degrees up or below -2.2 down. A pitch of
    // 15 or of -11 gives half weight, and anything in the dead zone sets both groups to 0.
    const bool isDown = !isUp && pitch < EyeLimitYMin * LID_DEAD_ZONE;
    if (!isDown) {
        write(UPWARD_SHAPES, isUp ? Engine::InverseLerp(0.0f, EyeLinitYMax, pitch) : 0.0f);
    }
    if (!isUp) {
        write(DOWNWARD_SHAPES, isDown ? Engine::InverseLerp(0.0f, EyeLimitYMin, pitch) : 0.0f);
    }
}

} // namespace Halvern

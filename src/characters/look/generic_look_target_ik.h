#pragma once

#include <array>

#include "characters/morph_target_data.h"
#include "foundation/engine_types.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Halvern {

class AdvCharaHairControll;
class FaceAnimationManager;

/// Turns a character's body, neck, head and eyes towards a target, on top of the animated pose. On the character's
/// root. The look point travels to each new target, and a wide change is covered by a blink.
class GenericLookTargetIK : public Engine::Component {
public:
    /// Which bones stop following the target.
    struct WaightFreeze {
        bool fleezeHeadWaight = false;
        bool fleezeNeckWaight = false;
        bool fleezeBodyWaight = false;
    };
    static const WaightFreeze WaightFreezeAll;
    static const WaightFreeze WaightFreezeNone;

    /// The angle brought into [-180, 180] by one turn.
    static float ChangeEffectiveValue(float rotate);

    void Describe(Engine::Fields& fields) override;

    /// Follows an object; without one, the character's default target. With `isSkip` the look point jumps there.
    void SetLookAtTransform(Ref<GameObject> lookat, bool isSkip);
    void SetLookAtPosition(const Vector3& lookAtPosition, bool isSkip);
    /// One step, now.
    void UpdateLookAtProcess();
    /// Fades the weights of the frozen bones to 0, and those of the others back.
    void SetChangeWaight(const WaightFreeze& waightFreeze, float changeTime);
    bool HasHair() const { return static_cast<bool>(HairController); }

    /// While false, only the hair is looked after.
    bool IsUpdate = true;
    /// Whether the animator poses the bones in every frame. If not, they are turned from its last pose.
    bool IsAnimatorEnable = true;
    /// Makes the next step take the present pose as that last one.
    bool BodyLookAtTrigger = false;
    /// Also turns body and head against the player's heading, as a reflection would.
    bool IsPlayerMirrorAttach = false;

private:
    /// One of the three bones that turn a part of the way. Weights are in percent.
    struct Part {
        Ref<GameObject> bone;
        float defaultWaight = 0.0f;
        float waight = 0.0f;
        float lastWaight = 0.0f;
        bool isFrozen = false;
        Quaternion animatedRotation = Engine::NO_ROTATION;
        /// As the last step left it.
        Quaternion turnedRotation = Engine::NO_ROTATION;
    };

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    std::array<Part*, 3> Parts() { return {&m_body, &m_neck, &m_head}; }
    void RequestChange(Ref<GameObject> target, const Vector3& position);
    void JumpToTarget();

    void RecordAnimatedPose();
    void UpdateLookAt();
    void UpdateChangeLookAt();
    void StartTransition();

    void GenericLookAtAnimation(const Vector3& point);
    static void RotateHeadParts(const Part& part, const Vector3& point);
    void TrackMirroredPlayer() const;
    void UpdateSaccade();
    void TurnEyes(const Vector3& point) const;
    /// Answers the eye's pitch, upwards.
    float CalculateEyeRotation(GameObject& eye, const Vector3& point, float lowestYaw, float highestYaw) const;
    void LookingMorph(float pitch) const;

    Part m_body;
    Part m_neck;
    Part m_head;
    Ref<GameObject> LeftEyeTransform;
    Ref<GameObject> RightEyeTransform;
    Ref<Engine::SkinnedMeshRenderer> faceMesh;
    std::shared_ptr<AdvCharaLookAtMorpthTargetData> LookAtMorpthTargetData;
    CharaID m_id = CharaID::BASE;
    /// Degrees.
    float EyeLinitYMax = 30.0f;
    float EyeLimitYMin = -22.0f;
    float EyeLinitXInside = 35.0f;
    float EyeLimitXOutside = -35.0f;
    bool m_IsEyeLookAt = true;
    bool isForceSetEyeRLocalPosition = false;
    Vector3 forceSetEyeRLocalPosition{0.0f};
    /// Stands at the look point.
    Ref<GameObject> lookAtObject;
    Ref<GameObject> m_DefaultLookTarget;
    /// Seconds.
    float m_ChangeTime = 1.0f;
    float m_blinkWaitDuration = 0.005f;

    Ref<FaceAnimationManager> faceAnimator;
    Ref<AdvCharaHairControll> HairController;
    const MorphTargetTable::Data* MorpthTargetList = nullptr;
    Quaternion defaultRotateLQuaternion = Engine::NO_ROTATION;
    Quaternion defaultRotateRQuaternion = Engine::NO_ROTATION;
    Vector3 defaultRotateL{0.0f};

    /// What is followed at rest, and what a transition leads to. Both are empty for a fixed point.
    Ref<GameObject> TargetTransform;
    Ref<GameObject> NextTargetTransform;
    Vector3 TargetPosition{0.0f};
    Vector3 m_NextTargetPosition{0.0f};
    bool m_isChangeRequested = false;
    bool isChangeTarget = false;
    float changeTimer = 0.0f;

    float m_saccadeTimer = 0.0f;
    float m_saccadeDegrees = 0.0f;
    bool isWaightChange = false;
    float mWaightTimer = 0.0f;
    float mWaightChangeTime = 1.0f;
};

} // namespace Halvern

#pragma once

#include "characters/morph_target_data.h"
#include "foundation/engine_types.h"

namespace Engine {
class Animator;
}

namespace Halvern {

class AdvChara;

/// Makes a character blink now and then, through the first animator on or under its object.
class FaceAnimationManager : public Engine::Component {
public:
    void StartBlinkEye() const;

private:
    void Start() override;
    void Update() override;

    Ref<Engine::Animator> animator;
    float m_BlinkTimer = 0.0f;
    float m_NextBlink = 0.0f;
};

/// Moves the mouth of a character's double, such as a reflection, with the character's own. It does nothing while that
/// character is missing or hidden, or has no complete row in the table.
class AdvCopyLipSync : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void LateUpdate() override;

    std::shared_ptr<AdvCharaMorpthTargetData> MorpthTargetData;
    CharaID BaseCharaID = CharaID::BASE;
    Ref<AdvChara> m_chara;
    Ref<AdvChara> BaseChara;
    std::vector<int> m_mouthShapes;
};

} // namespace Halvern

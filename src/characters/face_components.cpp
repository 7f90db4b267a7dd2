/*
 * Times a character's blinks and copies mouth shapes from one character's face to another's. The
 * blinking part counts frame time and fires the animator when a wait has run out, while
 * StartBlinkEye can also be called directly without touching that timer. The lip sync looks up its
 * source character and the mouth's blend shape indices once, in Start, then copies the weights in
 * LateUpdate.
 */
#include "characters/face_components.h"

#include "characters/characters_manager.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"

namespace Halvern {
namespace {

constexpr std::string_view BLINK_TRIGGER_NAME = "blinkTrigger";
constexpr std::string_view BLINK_PARAM_NAME = "blinkNo";
constexpr float FIRST_BLINK_MIN_SECONDS = 4.0f;
constexpr float BLINK_MIN_SECONDS = 5.5f;
constexpr float BLINK_MAX_SECONDS = 10.0f;
constexpr float OMITTED_BLINK_CHANCE = 0.3f;
constexpr float RARE_BLINK_CHANCE = 0.08f;

/// Where the mouth lies in a row of the table.
constexpr int FIRST_MOUTH_SHAPE = 10;
constexpr int MOUTH_SHAPES_END = 15;

} // namespace

ENGINE_COMPONENT(FaceAnimationManager);
ENGINE_COMPONENT(AdvCopyLipSync);

void FaceAnimationManager::Start() {
    animator = Object().GetComponentInChildren<Engine::Animator>();
    m_NextBlink = Engine::Random::Range(FIRST_BLINK_MIN_SECONDS, BLINK_MAX_SECONDS);
}

void FaceAnimationManager::Update() {
    m_BlinkTimer += Engine::Time::Delta();
    if (m_BlinkTimer <= m_NextBlink) {
        return;
    }
    m_BlinkTimer = 0.0f;
    // A draw of 0.3 or less skips the blink and keeps the old wait: after a skip at 6 seconds, the
    // next chance comes about 6 seconds later.
    if (Engine::Random::Value() > OMITTED_BLINK_CHANCE) {
        StartBlinkEye();
        m_NextBlink = Engine::Random::Range(BLINK_MIN_SECONDS, BLINK_MAX_SECONDS);
    }
}

void FaceAnimationManager::StartBlinkEye() const {
    if (animator) {
        // The variant is set before the trigger, so that it is in place when the trigger is acted
        // on.
        animator->SetInteger(BLINK_PARAM_NAME, Engine::Random::Value() <= RARE_BLINK_CHANCE ? 1 : 0);
        animator->SetTrigger(BLINK_TRIGGER_NAME);
    }
}

void AdvCopyLipSync::Describe(Engine::Fields& fields) {
    fields("MorpthTargetData", MorpthTargetData)("BaseCharaID", BaseCharaID);
}

void AdvCopyLipSync::Start() {
    m_chara = GetComponent<AdvChara>();
    BaseChara = CharactersManager::Instance()->GetChara(BaseCharaID);
    const MorphTargetTable::Data* row = MorpthTargetData ? MorpthTargetData->FindData(BaseCharaID) : nullptr;
    // The mouth takes places 10 to 14, so a shorter row leaves the list empty and LateUpdate
    // copies nothing.
    if (row && std::ssize(row->MorpthTargetIndex) >= MOUTH_SHAPES_END) {
        const auto first = row->MorpthTargetIndex.begin();
        m_mouthShapes.assign(first + FIRST_MOUTH_SHAPE, first + MOUTH_SHAPES_END);
    }
}

void AdvCopyLipSync::LateUpdate() {
    if (!BaseChara || !BaseChara->Model()->IsActive()) {
        return;
    }
    for (const int shape : m_mouthShapes) {
        m_chara->FaceRenderer()->SetBlendShapeWeight(shape, BaseChara->FaceRenderer()->BlendShapeWeight(shape));
    }
}

} // namespace Halvern

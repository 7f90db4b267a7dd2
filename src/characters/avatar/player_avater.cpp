/*
 * Keeps the avatar rig's pivots on the neck and on the headings of head and main hand, and hangs
 * the body and hand parts on them. Each update moves the position pivot and turns the head pivot,
 * while the hand pivot turns when a caller asks for it. Fades and outline changes go to the part
 * objects that the resource controller holds, looked up anew for each request. Steps that wait for
 * a fade out compare the reset counter they captured with the current one, so that a scenario
 * reset wins over them.
 */
#include "characters/avatar/player_avater.h"

#include "characters/avatar/avater_vanish_effect.h"
#include "core/input/game_input_manager.h"
#include "core/platform/head_object.h"
#include "core/platform/play_area_manager.h"

namespace Halvern {

ENGINE_COMPONENT(PlayerAvater);

namespace {

constexpr float LEVEL_DEGREES_FROM_UP = 90.0f;

/// Positive downwards. It counts on past straight down or up, where Euler angles would turn back.
float PitchOf(const Quaternion& rotation) {
    const float fromUp = Engine::SignedAngle(Engine::UP, rotation * Engine::FORWARD, rotation * Engine::RIGHT);
    // The difference from level is wrapped: looking 30 degrees down gives 120 - 90 = 30. At 100
    // degrees down the signed angle has become -170, and the difference of -260 wraps back to 100.
    return Engine::DeltaAngle(LEVEL_DEGREES_FROM_UP, fromUp);
}

Quaternion HeadingOf(const Quaternion& rotation) {
    // The pitch is undone about the local right axis before the yaw is read. Read directly, a head
    // bent 100 degrees down would give a yaw turned by 180 degrees.
    const Quaternion level = rotation * Engine::AngleAxis(-PitchOf(rotation), Engine::RIGHT);
    return Engine::AngleAxis(Engine::ToEuler(level).y, Engine::UP);
}

void SetOutline(BaseAvaterObject& object, const AvaterOutlineChange& change) {
    if (change.FlagChangeSize) {
        object.SetOutlineSize(change.OutlineSize);
    }
    if (change.FlagChangeColor) {
        object.SetOutlineColor(change.OutlineColor);
    }
}

void StartSmoothOutline(BaseAvaterObject& object, const AvaterOutlineChange& change) {
    if (change.FlagChangeSize) {
        object.StartSmoothOutlineSizeChange(change.FadeDuration, change.OutlineSize);
    }
    if (change.FlagChangeColor) {
        object.StartSmoothOutlineColorChange(change.FadeDuration, change.OutlineColor);
    }
}

} // namespace

void PlayerAvater::Describe(Engine::Fields& fields) {
    fields("messagePivot", messagePivot)("bodyPivot", bodyPivot)("handPivot", handPivot);
    fields("positionPivot", positionPivot)("headRotationPivot", headRotationPivot);
    fields("handRotationPivot", handRotationPivot)("resources", resources)("vanishEffect", vanishEffect);
    fields("threshouldStopLookingDegree", threshouldStopLookingDegree)("speedFetchHead", speedFetchHead);
    fields("speedFetchHand", speedFetchHand)("emitEffectOnVanish", emitEffectOnVanish);
}

void PlayerAvater::Initialize() {
    _fetchHeadTarget = PlayAreaManager::Instance()->HeadObject()->NeckAnchor();
    // The controller announces this before its fade out starts, so the glow begins while the old
    // parts are still there.
    resources->OnBeforeUnloadAvater().Subscribe(*this, [this] {
        if (emitEffectOnVanish) {
            EmitVanishEffect();
        }
    });
    FollowMainHand();
}

void PlayerAvater::OnShutdown() {
    // A part that hangs on the camera is in a permanent scene, and would outlive the rig.
    for (const Ref<GameObject>& pivot : {bodyPivot, handPivot}) {
        if (pivot) {
            pivot->Destroy();
        }
    }
}

void PlayerAvater::FollowMainHand() {
    using VRDeviceDefine::HandType;
    // Until a hand has been announced the target stays empty and UpdateHandPivotTransform does
    // nothing. A value that is neither right nor left keeps the previous target.
    GameInputManager::Instance()->OnChangeMainHand().Subscribe(*this, [this](HandType hand) {
        if (hand == HandType::Right) {
            _fetchHandTarget = PlayAreaManager::Instance()->RightHandObject()->ThisTransform();
        } else if (hand == HandType::Left) {
            _fetchHandTarget = PlayAreaManager::Instance()->LeftHandObject()->ThisTransform();
        }
    });
}

void PlayerAvater::EmitVanishEffect() const {
    vanishEffect->StartVanishEffect();
}

void PlayerAvater::UpdateHeadPivotTransform(float delta) {
    positionPivot->SetPosition(_fetchHeadTarget->Position());
    // With the default threshold a pitch of 79 renews the heading and one of 80 does not. The
    // pivot then goes on turning towards the last heading taken.
    if (const Quaternion head = _fetchHeadTarget->Rotation(); PitchOf(head) < threshouldStopLookingDegree) {
        _headLookQuat = HeadingOf(head);
    }
    TurnPivot(*headRotationPivot, _headLookQuat, speedFetchHead * delta);
}

void PlayerAvater::UpdateHandPivotTransform(float delta) {
    if (_fetchHandTarget) {
        TurnPivot(*handRotationPivot, HeadingOf(_fetchHandTarget->Rotation()), speedFetchHand * delta);
    }
}

void PlayerAvater::TurnPivot(GameObject& pivot, const Quaternion& heading, float rate) const {
    // At a speed of 5 and a step of 0.02 seconds the rate is 0.1, a tenth of the turn that is
    // left.
    pivot.SetRotation(m_isSkipSmooth ? heading : Engine::Slerp(pivot.Rotation(), heading, rate));
}

Ref<GameObject> PlayerAvater::PivotOf(AvaterTrackTypes track) const {
    switch (track) {
        case AvaterTrackTypes::HandPositionAndRotation: return handRotationPivot;
        case AvaterTrackTypes::HeadPositionAndRotation: return headRotationPivot;
        case AvaterTrackTypes::NeckPosition: return positionPivot;
        // Any other track hangs the part on the camera anchor, the case for which OnShutdown
        // destroys the part pivots itself.
        default: return PlayAreaManager::Instance()->CameraAnchorTransform();
    }
}

void PlayerAvater::SetRotationEnabled(AvaterParts part, AvaterTrackTypes track) {
    // Without this check every value other than Body, even an unnamed one, would move the hand.
    if (Engine::IsNamed(part)) {
        (part == AvaterParts::Body ? bodyPivot : handPivot)->SetParent(PivotOf(track), false);
    }
}

void PlayerAvater::SetRotationEnableWithFade(AvaterParts part, AvaterTrackTypes track, float duration) {
    const Ref<BaseAvaterObject> object = RequirePart(part);
    if (!object) {
        return;
    }
    // A part that is not drawn moves at once, and no fade in is started that would bring it into
    // view.
    if (!object->IsVisible()) {
        SetRotationEnabled(part, track);
        return;
    }
    object->StartFadeOut(duration, [=, this, resets = m_sequenceResets] {
        if (resets == m_sequenceResets) {
            SetRotationEnabled(part, track);
        }
        // Runs after a reset too, or the part would stay faded out. If the counter was 3 at the
        // start and is 4 now, only the move above is skipped.
        StartAvaterFade(part, true, duration);
    });
}

RoutineHandle PlayerAvater::StartAvaterFade(AvaterParts part, bool isFadeIn, float duration,
                                            std::function<void()> onEnd) {
    const Ref<BaseAvaterObject> object = RequirePart(part);
    if (!object) {
        // `onEnd` is dropped without a call here, so nothing that must happen may depend on it
        // alone.
        return {};
    }
    return isFadeIn ? object->StartFadeIn(duration, std::move(onEnd))
                    : object->StartFadeOut(duration, std::move(onEnd));
}

void PlayerAvater::SetOutlineParameters(AvaterParts part, const AvaterOutlineChange& change) {
    const Ref<BaseAvaterObject> object = RequirePart(part);
    if (!object) {
        return;
    }
    if (change.FadeMode == FadeModes::Dither) {
        const float half = change.FadeDuration / 2.0f;
        // The two halves add up to the requested duration: 1 second gives 0.5 out and 0.5 in, with
        // the outline switched between them. The lambda holds its own copy of `change`, as the
        // caller's may be gone by then.
        object->StartFadeOut(half, [=, this, resets = m_sequenceResets] {
            if (resets == m_sequenceResets) {
                SetOutline(*object, change);
            }
            StartAvaterFade(part, true, half);
        });
    } else if (change.FadeMode == FadeModes::Smooth) {
        StartSmoothOutline(*object, change);
    } else {
        SetOutline(*object, change);
    }
}

void PlayerAvater::ClearScquenceRelations() {
    // Makes the steps still waiting for a fade out skip their move or outline, which would
    // otherwise undo the reset below.
    ++m_sequenceResets;
    for (const AvaterParts part : {AvaterParts::Body, AvaterParts::Hand}) {
        SetRotationEnabled(part, AvaterTrackTypes::HeadPositionAndRotation);
        // Asks the controller directly instead of RequirePart, because a part that is not loaded
        // is no error in a reset. Its pivot is moved all the same.
        if (const Ref<BaseAvaterObject> object = resources->GetAvaterObjectByIndex(part)) {
            object->RevertToDefault();
        }
    }
}

Ref<BaseAvaterObject> PlayerAvater::RequirePart(AvaterParts part) const {
    Ref<BaseAvaterObject> object = resources->GetAvaterObjectByIndex(part);
    if (!object) {
        Log::Error("REALLY OOPS: Avater {0} is not Loaded...", part);
    }
    return object;
}

} // namespace Halvern

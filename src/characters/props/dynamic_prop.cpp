/*
 * Animates, moves, attaches and fades a prop. The public moves go through Move, which places the
 * anchor at once or, when a smooth duration is pending, glides it there in local coordinates.
 * Attaching and moving both set _isMoved, and ResetPropTransform relies on it to know whether
 * there is anything to undo. ActionBetweenDither fades out, lets the caller change the prop unseen
 * and fades in again. Its callbacks wait in members, so ResetPropEverything can drop them.
 */
#include "characters/props/dynamic_prop.h"

#include "characters/adv_chara.h"
#include "data/local_data.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/scene/layers.h"
#include "foundation/game_logic.h"

namespace Halvern {

ENGINE_COMPONENT(DynamicProp);

namespace {

constexpr std::string_view HOME_LAYER = "Environment";
constexpr std::string_view ATTACHED_LAYER = "ImportantProp";

// Names the prop, the key and the scenario in the log, then returns a default action so that the
// caller can carry on.
template <typename Key>
PropActionParam ReportMissingAction(std::string_view pattern, const BaseProp& prop, const Key& key) {
    Log::Error(pattern, prop.PropName(), key, LocalData::Instance()->NextScenarioID());
    return {};
}

} // namespace

// A pose is held in local values, so a glide between two of them follows the parent if that moves
// meanwhile.
DynamicProp::DestinationCoord DynamicProp::DestinationCoord::Of(const Engine::Transform& transform) {
    return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
}

DynamicProp::DestinationCoord DynamicProp::DestinationCoord::Lerp(const DestinationCoord& a, const DestinationCoord& b,
                                                                  float t) {
    return {Engine::Lerp(a.Position, b.Position, t), Engine::Lerp(a.Rotation, b.Rotation, t),
            Engine::Lerp(a.Scale, b.Scale, t)};
}

void DynamicProp::DestinationCoord::ApplyTo(Engine::Transform& transform) const {
    transform.SetLocalPosition(Position);
    transform.SetLocalRotation(Rotation);
    transform.SetLocalScale(Scale);
}

void DynamicProp::Describe(Engine::Fields& fields) {
    BaseProp::Describe(fields);
    fields("_propAnimator", _propAnimator)("_propActions", _propActions);
}

void DynamicProp::OnAwakeInitialize() {
    SetInitial();
    for (int index = 0; index < std::ssize(_propActions); ++index) {
        if (_propActions[index]) {
            // Each action learns its place in the list, so whoever receives it from OnAction can
            // tell which one it was.
            _propActions[index]->Index = index;
        }
    }
    m_materials.TakeFrom(Object(), " (IS)");
    // Has to follow TakeFrom, which gathers the materials handed over here.
    _ditherfade.emplace(Object(), m_materials.All());
}

void DynamicProp::OnStart() {
    if (_propAnimator) {
        // The subscription made in OnEnable steps the animator by hand, so it must not run by
        // itself as well.
        _propAnimator->SetEnabled(false);
    }
}

Stream<> DynamicProp::ObserverGameUpdate() const {
    return GameLogic::HasInstance() ? GameLogic::Instance()->UpdateObservable() : Engine::Streams::EveryFrame();
}

void DynamicProp::OnEnable() {
    // The stream is chosen anew at each enabling, so a GameLogic that appears later is followed
    // from the next one.
    _disposeUpdate = ObserverGameUpdate().Subscribe(*this, [this] {
        if (_propAnimator) {
            _propAnimator->Step(Engine::Time::Delta());
        }
    });
}

void DynamicProp::OnDisable() {
    _disposeUpdate.Dispose();
    _disposeSmoothMove.Dispose();
}

void DynamicProp::OnDestroy() {
    CheckDettachFromChara();
    // An anchor that was attached elsewhere would outlive the rest of the prop.
    if (!Object().IsUnder(*AnchorTransform()) && !AnchorTransform()->IsUnder(Object())) {
        AnchorTransform()->Destroy();
    }
}

void DynamicProp::OnChangeVisible(bool flag) {
    Object().SetActive(flag);
    if (!flag) {
        CheckDettachFromChara();
    }
}

void DynamicProp::ResetPropEverything() {
    if (_ditherfade) {
        // A new fader replaces one that may be in mid-fade; otherwise the old fade could go on
        // changing the alpha that is restored below.
        _ditherfade.emplace(Object(), m_materials.All());
    }
    m_onBetween = m_onEnd = nullptr;
    SetAlpha(1.0f);
    // Dropped before the base class resets the transform, so the prop goes home at once and does
    // not glide.
    _smoothDuration.reset();
    // A tween that is cut short leaves the prop out of place, even one that was taking it home.
    _isMoved |= static_cast<bool>(_disposeSmoothMove);
    _disposeSmoothMove.Dispose();
    BaseProp::ResetPropEverything();
}

void DynamicProp::StartSmoothOutlineSizeChange(float duration, float after) {
    m_materials.StartOutlineSizeChange(duration, after);
}

void DynamicProp::StartSmoothOutlineColorChange(float duration, const Color& after) {
    m_materials.StartOutlineColorChange(duration, after);
}

void DynamicProp::ActionPropAnimation(const PropActionParam& action) {
    if (_propAnimator && !action.TriggerName.empty()) {
        _propAnimator->SetTrigger(action.TriggerName);
    }
    // Sent even without an animator or a trigger name, so listeners can react to actions that play
    // no animation.
    _subjectAction.Emit(action);
}

PropActionParam DynamicProp::GetPropAction(int index) const {
    if (index < 0 || index >= std::ssize(_propActions)) {
        return ReportMissingAction("REALLY OOPS: {0}'s Animation index overflow (index = {1}, File = {2}).", *this,
                                   index);
    }
    if (!_propActions[index]) {
        return ReportMissingAction("REALLY OOPS: {0} cannot get Prop Action (index = {1}, File = {2}).", *this, index);
    }
    return *_propActions[index];
}

PropActionParam DynamicProp::GetPropAction(std::string_view triggerName) const {
    // If several actions share a trigger name, the first in the list wins.
    for (const std::optional<PropActionParam>& action : _propActions) {
        if (action && action->TriggerName == triggerName) {
            return *action;
        }
    }
    return ReportMissingAction("REALLY OOPS: {0} cannot get Prop Action (name = {1}, File = {2}).", *this, triggerName);
}

template <typename Place>
void DynamicProp::Move(Place place) {
    GameObject& anchor = *AnchorTransform();
    // Read before the anchor is placed, since the placing overwrites it. The end pose is then read
    // back from the anchor, which turns a world position into a local one.
    const DestinationCoord from = DestinationCoord::Of(anchor);
    place(anchor);
    _isMoved = true;
    // The duration is taken out here, so it serves one move and the next is immediate again.
    if (const std::optional<float> duration = std::exchange(_smoothDuration, std::nullopt)) {
        _disposeSmoothMove.Dispose();
        _disposeSmoothMove =
            Engine::StartRoutine(*this, RoutineSmoothMove(from, DestinationCoord::Of(anchor), *duration));
    }
}

Routine DynamicProp::RoutineSmoothMove(DestinationCoord from, DestinationCoord to, float duration) {
    // With a duration of 0.5 and frames of 0.2, the steps are at 0, 0.4 and 0.8 of the way;
    // elapsed is then 0.6 and the loop ends. A duration of 0 skips the loop and so the division.
    for (float elapsed = 0.0f; elapsed < duration;) {
        DestinationCoord::Lerp(from, to, elapsed / duration).ApplyTo(*AnchorTransform());
        elapsed += Engine::Time::Delta();
        co_await Engine::NextFrame();
    }
    // Sets the exact end pose, which the loop itself does not reach.
    to.ApplyTo(*AnchorTransform());
}

void DynamicProp::MoveProp(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Move([&](GameObject& anchor) {
        anchor.SetPosition(position);
        // Rotation and scale are relative to the initial pose: no rotation and a scale of 1 give
        // back the initial ones. The position is absolute, in world space.
        anchor.SetRotation(rotation * _initial.Rotation);
        anchor.SetLocalScale(scale * _initial.Scale);
    });
}

void DynamicProp::MovePropAdditive(const Vector3& position, const Quaternion& rotation, const Vector3& /*scale*/) {
    Move([&](GameObject& anchor) {
        // Adds to the present pose, so calls accumulate: from x = 1, two moves by 0.2 end at 1.4.
        // The scale is left alone.
        anchor.SetLocalPosition(anchor.LocalPosition() + position);
        anchor.SetLocalRotation(rotation * anchor.LocalRotation());
    });
}

void DynamicProp::MovePropOnLocal(const Vector3& position, const Quaternion& rotation) {
    // With no scale given, the anchor keeps its present one, not the initial one.
    const DestinationCoord pose{position, rotation * _initial.Rotation, AnchorTransform()->LocalScale()};
    Move([&](GameObject& anchor) { pose.ApplyTo(anchor); });
}

void DynamicProp::MovePropOnLocal(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const DestinationCoord pose{position, rotation * _initial.Rotation, scale * _initial.Scale};
    Move([&](GameObject& anchor) { pose.ApplyTo(anchor); });
}

void DynamicProp::MovePropRelation(const GameObject& relation, const Vector3& position, const Quaternion& rotation,
                                   const Vector3& scale) {
    // The relation's pose is used once, at this moment; the prop does not follow it afterwards.
    // Its scale affects the position but not the size of the prop.
    MoveProp(relation.TransformPoint(position), relation.Rotation() * rotation, scale);
}

void DynamicProp::ResetPropTransform() {
    if (!_isMoved) {
        // An unused duration must not linger and turn some later move into a glide.
        _smoothDuration.reset();
        return;
    }
    // The parent comes first, because the initial pose is local and would mean another place under
    // another parent.
    AttachToTransform(nullptr, true);
    Move([this](GameObject& anchor) { _initial.ApplyTo(anchor); });
    // Cleared only after the two calls above, since both of them set it.
    _isMoved = false;
    CheckDettachFromChara();
}

void DynamicProp::AttachToTransform(Ref<GameObject> target, bool isStay) {
    // Such a target would make the anchor its own ancestor.
    if (target && target->IsUnder(*AnchorTransform())) {
        Log::Error("OOPS: Prop '{0}' cannot be attached to a part of itself.", PropName());
        return;
    }
    Object().SetLayerRecursively(Engine::LayerNamed(target ? ATTACHED_LAYER : HOME_LAYER));
    // An empty target means going home, to the parent noted in Awake.
    AnchorTransform()->SetParent(target ? target : ParentTransform(), isStay);
    _isMoved = true;
}

void DynamicProp::SetAttachToChara(AdvChara& chara, CharaNode nodeToAttach) {
    // Recorded before the character is told, so that a detach during its call already finds both
    // values.
    _attachedChara = chara;
    _nodeToAttach = nodeToAttach;
    chara.OnAttachProp(*this, nodeToAttach);
}

void DynamicProp::CheckDettachFromChara() {
    // Emptied before the call, so that being called again from within it, or with nothing
    // attached, does nothing.
    if (const Ref<AdvChara> chara = std::exchange(_attachedChara, nullptr)) {
        chara->OnDettachProp(*this, _nodeToAttach);
    }
}

void DynamicProp::ActionBetweenDither(float fadeDuration, Callback onBetween, Callback onEnd) {
    m_onBetween = std::move(onBetween);
    m_onEnd = std::move(onEnd);
    m_fadeDuration = fadeDuration;
    if (IsVisible() && _ditherfade) {
        // For a visible prop and a fadeDuration of 0.5, onBetween runs after half a second and
        // onEnd after a full one. A hidden prop has nothing to fade out, so onBetween runs inside
        // this call.
        _ditherfade->StartFadeRoutine(1.0f, 0.0f, fadeDuration, [this] { OnStartDitherFadeEnd(); });
    } else {
        OnStartDitherFadeEnd();
    }
}

void DynamicProp::OnStartDitherFadeEnd() {
    if (const Callback onBetween = std::exchange(m_onBetween, nullptr)) {
        onBetween();
    }
    // Visibility is asked again because onBetween may have shown or hidden the prop.
    if (IsVisible() && _ditherfade) {
        // The fade may not take its first step before this frame is drawn.
        SetAlpha(0.0f);
        _ditherfade->StartFadeRoutine(0.0f, 1.0f, m_fadeDuration, [this] { OnFadeAllEnd(); });
    } else {
        // It may next be shown without a fade.
        SetAlpha(1.0f);
    }
}

void DynamicProp::OnFadeAllEnd() {
    // Taken out first, so that onEnd may start another ActionBetweenDither without losing the
    // callback it stores.
    if (const Callback onEnd = std::exchange(m_onEnd, nullptr)) {
        onEnd();
    }
}

} // namespace Halvern

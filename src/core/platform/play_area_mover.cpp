/*
 * Each update slides the play area towards a target, then tests the anchor against the boundary.
 * The result goes into one property, whose subscribers from Initialize drive the warning, the
 * layer request and the countdown. InitTransforms has to come first, because the slide and the
 * reset use the transforms it stores, and the range is 0 until then.
 */
#include "core/platform/play_area_mover.h"

#include "core/input/game_input_manager.h"
#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "data/localize/localize_manager.h"
#include "engine/base/clock.h"

namespace Halvern {

ENGINE_COMPONENT(PlayAreaMover);

void PlayAreaMover::Describe(Engine::Fields& fields) {
    fields("_warnObject", _warnObject)("_anchorTransform", _anchorTransform)("_defaultRange", _defaultRange);
    fields("_useSmmothFetch", _useSmmothFetch)("_positionTarget", _positionTarget)("_closeDistance", _closeDistance);
    fields("_trackSpeed", _trackSpeed)("_trackBrake", _trackBrake)("_trackPercent", _trackPercent);
    fields("_usePositionWarning", _usePositionWarning)("_keyTitle", _keyTitle)("_keyDesp", _keyDesp);
    fields("_forceResentering", _forceResentering)("_recenterTimeout", _recenterTimeout);
}

void PlayAreaMover::InitTransforms(Ref<GameObject> playArea, Ref<GameObject> camera) {
    _areaTransform = playArea;
    _cameraTransform = camera;
    ResetBoundaryRange();
}

void PlayAreaMover::ResetToRoot() {
    _areaTransform->SetLocalPosition(Vector3(0.0f));
    // The velocity outlives the frame, so without this the area would glide on after the reset.
    _moveVelocity = Vector3(0.0f);
}

void PlayAreaMover::Initialize() {
    GameInputManager::Instance()->OnPositionReset().Subscribe(*this, [this] { ResetToRoot(); });
    if (!_usePositionWarning) {
        return;
    }
    _isOutOfBoundary.Subscribe(*this, [this](bool isOutside) { ShowWarning(isOutside); });
    // Once the time is up the filter stops the countdown, so it asks for one recentring until
    // ShowWarning sets the timer again.
    UpdateObservable()
        .Filter([this] { return _isOutOfBoundary.Value() && IsActive() && _forceResentering && !_oobTimer.IsTimeUp(); })
        .Subscribe(*this, [this] { CountDown(); });
    // Keeps the pattern ready for CountDown; a new language shows when the next second is written.
    GameData::Instance()->ConfigData().Language.Subscribe(*this, [this](Languages language) {
        _cacheDesp = LocalizeManager::Instance()->GetLocalizeString(_keyDesp, language);
    });
}

void PlayAreaMover::ShowWarning(bool isOutside) {
    _warnObject->SetTitle(LocalizeManager::Instance()->GetLocalizeString(_keyTitle));
    _warnObject->SetVisible(isOutside);
    _oobTimer.SetDuration(_recenterTimeout, true);
    // A running countdown never has -1 seconds left, so the next CountDown is sure to write the
    // text.
    _cacheTime = -1;

    PlayAreaManager& rig = *PlayAreaManager::Instance();
    if (isOutside) {
        _warnObject->SetProgressVisible(true);
        rig.RequestLayerMode(*this, PlayAreaManager::LayerModes::Minimum);
    } else {
        rig.DisposeLayerMode(*this, PlayAreaManager::LayerModes::Minimum);
    }
}

void PlayAreaMover::CountDown() {
    _oobTimer.Update(Engine::Time::Delta());
    if (_oobTimer.IsTimeUp()) {
        GameInputManager::Instance()->RecenterPosition();
    } else if (const int seconds = Engine::CeilToInt(_oobTimer.RemainingTime()); seconds != _cacheTime) {
        _cacheTime = seconds;
        _warnObject->SetDesp(Format(_cacheDesp, seconds));
    }
    _warnObject->SetProgressValue(1 - _oobTimer.Rate());
}

void PlayAreaMover::OnUpdate(float deltaTime) {
    if (_useSmmothFetch) {
        UpdateSmoothCentering(deltaTime);
    }
    UpdateAnchor();
}

void PlayAreaMover::UpdateSmoothCentering(float deltaTime) {
    const Vector3 offset = _positionTarget - (_areaTransform->LocalPosition() + _cameraTransform->LocalPosition());
    // With the defaults, an offset of 1 and a frame of 0.01 s want a velocity of 0.005, of which
    // the first frame from rest gains 0.000005. Near the target the velocity loses 0.0025 of
    // itself per frame instead of stopping at once.
    _moveVelocity = glm::length(offset) >= _closeDistance
                        ? Engine::Lerp(_moveVelocity, offset * deltaTime * _trackSpeed, _trackPercent)
                        : Engine::Lerp(_moveVelocity, Vector3(0.0f), _trackPercent * _trackBrake);
    _areaTransform->SetLocalPosition(_areaTransform->LocalPosition() + _moveVelocity);
}

void PlayAreaMover::UpdateAnchor() {
    const Vector3& anchor = _anchorTransform->LocalPosition();
    // Height is ignored and the edge counts as inside. With a range of 0.15, x 0.1 and z 0.12 give
    // 0.0244 against 0.0225, which is outside.
    const bool isBeyondRange = anchor.x * anchor.x + anchor.z * anchor.z > _boundaryRange * _boundaryRange;
    _isOutOfBoundary.SetValue(PlayAreaManager::Instance()->IsPlatformOutOfBoundary() || isBeyondRange);
}

} // namespace Halvern

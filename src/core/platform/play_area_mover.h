#pragma once

#include <string>

#include "core/platform/play_area_warn_object.h"
#include "foundation/timer.h"
#include "foundation/updateable_component.h"

namespace Halvern {

/// Watches that the player stays within a circle on the floor. Outside it the view is cut down to a warning with a
/// countdown, at whose end the view is recentred. It can also slide the play area until the eye is on a target.
/// Lives on the player rig's object.
class PlayAreaMover : public UpdateableComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void OnUpdate(float deltaTime) override;

    /// `playArea` is what gets moved, and `camera` is the eye within it.
    void InitTransforms(Ref<GameObject> playArea, Ref<GameObject> camera);
    /// Puts the play area back at once.
    void ResetToRoot();

    /// What is watched: its local position.
    Ref<GameObject> Anchor() const { return _anchorTransform; }
    Ref<PlayAreaWarnObject> WarnObject() const { return _warnObject; }
    const Property<bool>& IsOutOfBoundary() const { return _isOutOfBoundary; }
    float BoundaryRange() const { return _boundaryRange; }
    void SetBoundaryRange(float range) { _boundaryRange = range; }
    void ResetBoundaryRange() { _boundaryRange = _defaultRange; }

private:
    void Initialize() override;

    void ShowWarning(bool isOutside);
    void CountDown();
    void UpdateSmoothCentering(float deltaTime);
    void UpdateAnchor();

    Ref<PlayAreaWarnObject> _warnObject;
    Ref<GameObject> _anchorTransform;
    bool _useSmmothFetch = true;
    bool _usePositionWarning = true;
    Vector3 _positionTarget{0.0f};
    /// Within this of the target, the centring brakes.
    float _closeDistance = 0.2f;
    float _trackSpeed = 0.5f;
    float _trackBrake = 2.5f;
    /// The share by which the centring's velocity nears the wanted one in a frame.
    float _trackPercent = 0.001f;
    float _defaultRange = 0.15f;
    bool _forceResentering = true;
    float _recenterTimeout = 20;
    /// Localization keys. The description's {0} is the seconds that are left.
    std::string _keyTitle = "OutOfAreaTitle";
    std::string _keyDesp = "OutOfAreaDesp";

    float _boundaryRange = 0;
    /// A distance per frame.
    Vector3 _moveVelocity{0.0f};
    Ref<GameObject> _areaTransform;
    Ref<GameObject> _cameraTransform;
    Timer _oobTimer{1};
    std::string _cacheDesp;
    /// The seconds that the description shows.
    int _cacheTime = -1;
    Property<bool> _isOutOfBoundary{false};
};

} // namespace Halvern

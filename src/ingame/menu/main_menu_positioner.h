#pragma once

#include "foundation/engine_types.h"

namespace Halvern {

/// Puts a menu before the player's head, level with the horizon. What it places is its object's first child.
class MainMenuPositioner : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("_autoRotateDegree", _autoRotateDegree); }

    /// Unless forced, only once the head has turned far enough. True when the content was moved.
    bool SetPositionToMainCamera(bool forceAdjust);
    /// Both keep the content's local pose.
    void AttachTo(const Ref<GameObject>& parent) { _contentTransform->SetParent(parent, false); }
    void RevertToParent() { AttachTo(Object()); }

    /// The front to which commands have fixed the windows; false or 0 outside play.
    bool IsFixedToFront() const;
    bool IsFixVertical() const;
    float FrontFixYaw() const;
    float FrontFixPitch() const;

private:
    void Awake() override { _contentTransform = Object().Child(0); }

    Quaternion FacingOf(const GameObject& head) const;

    float _autoRotateDegree = 20;
    Ref<GameObject> _contentTransform;
};

} // namespace Halvern

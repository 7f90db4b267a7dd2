#pragma once

#include "engine/render/line_renderer.h"
#include "foundation/updateable_component.h"

namespace Halvern {

class HandObject;

/// The guide line of a choice's target. It runs from the main hand to the target, and then eases round to point
/// straight ahead of the hand. Without a main hand it is not drawn.
class SelectionLaser : public UpdateableComponent {
public:
    /// The fractions of the way that the line leaves free at the hand, and that it covers.
    static constexpr float LaserOffset = 0.05f;
    static constexpr float LaserLength = 0.9f;

    void Describe(Engine::Fields& fields) override;
    void OnUpdate(float delta) override;

    bool IsValid() const { return FromHand && ToTransform; }
    bool Visible() const { return _line->IsEnabled(); }
    void SetVisible(bool isVisible) const { _line->SetEnabled(isVisible); }
    void SetLaserColor(const Color& color) const;

    Ref<HandObject> FromHand;
    Ref<GameObject> ToTransform;

private:
    void Initialize() override;

    Ref<Engine::LineRenderer> _line;
    /// The seconds that its far end takes from the target to `_laserLength` ahead of the hand.
    float _positionFadeTime = 2.0f;
    float _laserLength = 2.0f;

    float laserTimer = 0.0f;
};

} // namespace Halvern

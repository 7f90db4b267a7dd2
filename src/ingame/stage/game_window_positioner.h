#pragma once

#include "foundation/updateable_component.h"

namespace Halvern {

/// The rig that travels with the player's view, and the keeper of the front to which commands can fix the windows. The
/// in-game menu faces that front while it is fixed. Reached through `MainPosition`.
class GameWindowPositioner : public UpdateableComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void OnUpdate(float) override {}

    bool IsFixedToFront() const { return m_isFixedToFront; }
    void SetIsFixedToFront(bool isFixed) { m_isFixedToFront = isFixed; }
    /// Whether the fixed front has a pitch as well as a yaw.
    bool IsFixVertical() const { return m_isFixVertical; }
    void SetIsFixVertical(bool isFixed) { m_isFixVertical = isFixed; }
    /// In degrees.
    float FrontFixYaw() const { return m_frontFixYaw; }
    void SetFrontFixYaw(float degrees) { m_frontFixYaw = degrees; }
    float FrontFixPitch() const { return m_frontFixPitch; }
    void SetFrontFixPitch(float degrees) { m_frontFixPitch = degrees; }

    bool IsFollowVertical() const;
    void ClearScenarioRelations();

private:
    void Update() override;

    Ref<GameObject> pitchTransform;
    bool isTrackPosition = true;

    bool m_isFixedToFront = false;
    bool m_isFixVertical = false;
    float m_frontFixYaw = 0;
    float m_frontFixPitch = 0;
};

} // namespace Halvern

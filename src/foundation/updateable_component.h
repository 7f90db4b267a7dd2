#pragma once

#include "foundation/engine_types.h"

namespace Halvern {

/// What the update pump steps.
class IUpdateable {
public:
    /// A number for its holder's own use: the pump steps in the order of registration.
    virtual int Priority() const = 0;
    virtual void SetPriority(int priority) = 0;
    /// Asked in every frame; while false, the step is left out.
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool isActive) = 0;
    /// The registration lasts as long as this component.
    virtual Engine::Component& MyComponent() = 0;
    virtual void OnUpdate(float delta) = 0;

protected:
    ~IUpdateable() = default;
};

/// The base of a component that GameLogic steps once a frame: override `Initialize` and `OnUpdate`.
///
/// It registers when it first runs. If there is no pump at that moment it is still initialised, but never stepped.
class UpdateableComponent : public Engine::Component, public IUpdateable {
public:
    int Priority() const final { return m_priority; }
    void SetPriority(int priority) final { m_priority = priority; }
    /// True from the first run on, while the component is enabled, its object active and the flag not cleared.
    bool IsActive() const final { return m_isActive && IsActiveAndEnabled(); }
    void SetIsActive(bool isActive) final { m_isActive = isActive; }
    Engine::Component& MyComponent() final { return *this; }

    /// `delta` is the frame's length in seconds of game time.
    void OnUpdate(float /*delta*/) override {}

protected:
    /// Once, at the first run, just after the registration.
    virtual void Initialize() {}
    /// As the component is destroyed.
    virtual void OnShutdown() {}

    /// The pump's own stream, for a subscription that does not depend on `IsActive`.
    Stream<> UpdateObservable() const;

    void Start() override;
    void OnDestroy() override { OnShutdown(); }

private:
    int m_priority = 0;
    bool m_isActive = false;
};

} // namespace Halvern

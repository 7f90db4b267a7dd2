#pragma once

#include "foundation/singleton_component.h"
#include "foundation/updateable_component.h"

namespace Halvern {

/// The update pump. It lives in a permanent scene, and in its own update steps every registered, active object in the
/// order of registration. An exception from one of them ends that frame's pass and goes to the log.
class GameLogic : public SingletonComponent<GameLogic> {
public:
    /// Emits in every frame in which the pump is active.
    Stream<> UpdateObservable() const { return m_obUpdate; }

    /// Lasts until the object's component is destroyed. One made during a pass is first stepped in the next.
    void RegisterUpdateableObject(IUpdateable& obj);
    /// Does nothing: an object that wants a rest makes itself inactive.
    void DeregisterUpdateableObject(IUpdateable& /*obj*/) {}

private:
    void Update() override { m_obUpdate.Emit(); }
    void ShutdownOnDestroy() override { m_obUpdate.Complete(); }

    Subject<> m_obUpdate;
};

} // namespace Halvern

#pragma once

#include "foundation/singleton_component.h"

namespace Halvern {

class FlashbackRoot;
class TimelinePlayer;

/// The root of the in-game scenes, which exists only during play. It starts the first scenario once they have all
/// loaded, and drops preloaded stages whenever play starts or ends.
class InGameManager : public SingletonComponent<InGameManager> {
public:
    void Describe(Engine::Fields& fields) override;

    static Ref<TimelinePlayer> Timeline() { return Instance()->_timelinePlayer; }
    static Ref<FlashbackRoot> Flashback() { return Instance()->_flashback; }
    /// Safe to ask outside play.
    static bool IsReadyInGame() { return HasInstance() && Instance()->IsReady(); }

    /// The first scenario has been reserved, and play is not being left or restarted.
    bool IsReady() const { return m_isReady; }
    void ReadyOnStart();
    void DisableReady() { m_isReady = false; }

private:
    void Start() override;

    Ref<TimelinePlayer> _timelinePlayer;
    Ref<FlashbackRoot> _flashback;
    bool m_isReady = false;
};

} // namespace Halvern

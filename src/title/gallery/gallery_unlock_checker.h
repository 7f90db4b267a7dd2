#pragma once

#include "data/definitions/game_flags.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// Says what the story has opened in the gallery. An item names the completed-chapter flag that opens it, or flag 0 to
/// be always open, and everything up to the furthest completed chapter is open.
class GalleryUnlockChecker : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("IsInit", IsInit)("_unLockFlag", _unLockFlag); }

    bool IsUnlockCheck(GameFlags gameFlag);

    /// Set, the level stays as it is instead of following the flags.
    bool IsInit = false;

private:
    void Start() override { FollowFlags(); }

    void FollowFlags();

    GameFlags _unLockFlag{};
};

} // namespace Halvern

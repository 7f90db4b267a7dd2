#pragma once

#include "foundation/engine_types.h"

namespace Engine {
class Animator;
}

namespace Halvern {

/// Has the first animator on or under its object play the motion `animNum`, whenever that number changes.
class AnimationController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("animNum", animNum); }
    void DescribeActions(Engine::Actions& actions) override { actions("SetAnimId", &AnimationController::SetAnimId); }

    /// The animator follows at the next update.
    void SetAnimId(int id) { animNum = id; }

private:
    void Start() override;
    void Update() override;

    Ref<Engine::Animator> m_animator;
    int animNum = 0;
    int m_lastNum = 0;
};

/// For previews: steps the animator of its first child by a whole second in every frame, so that it rests in the pose
/// it is heading for.
class AnimationUpdaterInEditor : public Engine::Component {
private:
    void Update() override;
};

} // namespace Halvern

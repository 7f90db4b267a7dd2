#pragma once

#include "foundation/engine_types.h"

namespace Engine {
class WorldLabel;
}

namespace Halvern {

/// Runs the scene in which the player becomes another character: it fades in on the old name, changes character, shows
/// the new name for a moment, fades out and ends the scene. Its object stays at the player's eyes, so that its
/// children are in view wherever the last scenario left them.
class CharaChangeSequence : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void DescribeActions(Engine::Actions& actions) override;

    /// Ends the scene at once.
    void End();

private:
    void Start() override;
    void LateUpdate() override;

    void ChangeChara();
    void ShowCurrentChara() const;
    /// The scene fader outlives this scene, and so may an end action that it still holds.
    std::function<void()> WhileAlive(void (CharaChangeSequence::*step)());

    Ref<Engine::WorldLabel> m_text;
};

} // namespace Halvern

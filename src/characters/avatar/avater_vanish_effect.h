#pragma once

#include "characters/material_copies.h"

namespace Halvern {

/// The glow that covers the avatar's going. It lives on the glow's object, whose renderers are off between effects.
class AvaterVanishEffect : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Rises, holds and falls; from the beginning if it is running.
    void StartVanishEffect();

private:
    void Awake() override;
    Routine RoutineEffect();

    float _defaultFadeTime = 0.3f;
    float _defaultRemainTime = 0.5f;

    MaterialCopies m_materials;
    RoutineHandle _dispoceEffect;
};

} // namespace Halvern

#pragma once

#include "characters/props/base_prop.h"
#include "engine/text/world_label.h"

namespace Halvern {

/// Runs the special scene that opens a chapter: its plate fades in, trembles and fades out. No input shortens it.
///
/// It sits on the stage's root, whose dynamic prop 0 is the plate. Without a plate the scene takes as long, and still
/// ends.
class ChapterStartController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    Routine Run();
    void StartAnimations() const;
    Routine FadeOutToNext();

    /// All in seconds.
    float _intervalShake = 0.08f;
    float _timeToFadeOut = 5.0f;
    float _timeToEnd = 2.0f;
    Ref<BaseProp> _prop;
};

/// On the plate: writes the number of each chapter action that the prop plays, and jolts at each shake action.
class ChapterTextProp : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    /// Bell-shaped within [-0.5, 0.5].
    static float RandomPow4();

    Ref<GameObject> _targetMove;
    Ref<Engine::WorldLabel> _textComponent;
    float _shakeSize = 1.2f;
};

} // namespace Halvern

#pragma once

#include "engine/ui/label.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// Keeps one of the overlay's buttons at a size that suits the player's way of pointing: large for a finger.
class InGameUIButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("m_Text", m_Text); }

private:
    void Update() override;

    Ref<Engine::Label> m_Text;
};

/// Holds the world canvas on its object one unit in front of the main camera, scaled to fill its view, and gives it the
/// size of another rectangle.
class InGameUAspectRatio : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("_dmyRect", _dmyRect); }

private:
    void Awake() override { _rect = GetComponent<Engine::RectTransform>(); }
    /// Once the camera has come to rest for this frame, or the canvas would trail behind every turn.
    void Settle() override;

    Ref<Engine::RectTransform> _dmyRect;
    Ref<Engine::RectTransform> _rect;
};

} // namespace Halvern

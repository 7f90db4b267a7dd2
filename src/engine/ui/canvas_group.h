#pragma once

#include "engine/ui/structure.h"

namespace Engine {

/// Fades, or takes the input from, all that is on and under its object. Nested groups multiply.
class CanvasGroup : public StructuralComponent {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
    /// Off, the selectables keep their look but do nothing.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// Off, rays pass through the graphics.
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

/// Hides, from the eye and from rays, whatever the graphics under its object show outside its rectangle. Only the
/// nearest mask above a graphic counts.
class RectMask : public StructuralComponent {};

} // namespace Engine

#pragma once

#include "foundation/engine_types.h"

namespace Engine {
class Animator;
class RectTransform;
} // namespace Engine

namespace Halvern {

class SelectionObject;

/// The parts of one cursor: its two guide lines, and the animator that takes the triggers "SelectLeft", "SelectRight",
/// "SelectUp", "SelectDown" and "FadeOut".
class CursorScaler : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ActiveLeftLine(bool isActive) const { lineLeft->SetActive(isActive); }
    void ActiveRightLine(bool isActive) const { lineRight->SetActive(isActive); }
    void SetTrigger(std::string_view trigger) const;

private:
    Ref<GameObject> lineLeft;
    Ref<GameObject> lineRight;
    Ref<Engine::Animator> cursorAnimator;
};

/// The marks that a choice puts on the screen: the main cursor, and on a touch screen a copy of it for every further
/// target. The presenter owns it. The cursors hang from the middle of a rectangle that fills the screen.
class SelectionCursors {
public:
    void Describe(Engine::Fields& fields);

    void SetMainVisible(bool isVisible) const;
    void PlaceMain(const SelectionObject& target) const { Place(*cursorTransform, target); }
    /// The main cursor has come to the left or upper target, or to the other.
    void PlaySelect(bool isLeft, bool isVertical) const;

    /// `first` is the target that the main cursor starts on.
    void AddExtra(const SelectionObject& target, const SelectionObject& first);
    void PlaceExtras() const;
    void DestroyExtras();

    void FadeOut() const;

    /// The player's own cursor stands still on the screen, so its target is moved to where that is tapped. Any other
    /// target is left alone.
    void KeepUnderCursor(const SelectionObject& target) const;

private:
    struct Extra {
        Ref<Engine::RectTransform> cursor;
        Ref<const SelectionObject> target;
    };

    void Place(Engine::RectTransform& cursor, const SelectionObject& target) const;
    Vector2 PositionOf(const SelectionObject& target) const;
    /// In the cursors' units.
    Vector2 ScreenSize() const;

    Ref<Engine::RectTransform> cursorTransform;
    /// The player cannot see themselves, so their own option has a fixed place and size.
    Ref<Engine::RectTransform> cursorFinalSelectionPlayerPosition;
    float cursorFinalSelectionPlayerScaleRate = 3.0f;

    std::vector<Extra> _mobileCursorList;
};

} // namespace Halvern

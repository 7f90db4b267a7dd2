/*
 * Puts the cursors of a choice over its targets, on a canvas whose origin is the middle of the
 * screen. `PositionOf` turns a target's place in the world into canvas units, and `Place` applies
 * it to the main cursor and the copies alike. For the player's own target the direction is
 * reversed: the cursor's place is fixed, and `KeepUnderCursor` derives from it where the target
 * has to stand.
 */
#include "ingame/choice/selection_cursors.h"

#include "characters/adv_chara.h"
#include "core/platform/play_area_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"
#include "ingame/choice/selection_object.h"

namespace Halvern {
namespace {

constexpr float CURSOR_SCALE = GameDefine::IsMobile() ? 1.5f : 1.0f;
/// In screens from the bottom left.
const Vector2 OFF_SCREEN{-1.0f};
/// From the eye, in game units.
constexpr float SELF_TARGET_DISTANCE = 4.0f;

// The object's name decides, so renaming that template would turn its target into an ordinary one.
// Text added around the name does no harm.
bool IsSelf(const SelectionObject& target) {
    return target.Name().find("SelectionSelfObject") != std::string::npos;
}

// The target must already hang on its subject, as the parent is asked for a character. A character
// is marked at the head, anything else at the target itself.
Vector3 MarkedPoint(const SelectionObject& target) {
    const Ref<AdvChara> chara = target.Object().Parent()->GetComponent<AdvChara>();
    return chara ? chara->Head()->Position() : target.Object().Position();
}

CursorScaler& PartsOf(const Engine::RectTransform& cursor) {
    return *cursor.GetComponent<CursorScaler>();
}

void ShowLine(const Engine::RectTransform& cursor, bool isLeft) {
    PartsOf(cursor).ActiveLeftLine(isLeft);
    PartsOf(cursor).ActiveRightLine(!isLeft);
}

} // namespace

ENGINE_COMPONENT(CursorScaler);

void CursorScaler::Describe(Engine::Fields& fields) {
    fields("lineLeft", lineLeft)("lineRight", lineRight)("cursorAnimator", cursorAnimator);
}

void CursorScaler::SetTrigger(std::string_view trigger) const {
    cursorAnimator->SetTrigger(trigger);
}

void SelectionCursors::Describe(Engine::Fields& fields) {
    fields("cursorTransform", cursorTransform);
    fields("cursorFinalSelectionPlayerPosition", cursorFinalSelectionPlayerPosition);
    fields("cursorFinalSelectionPlayerScaleRate", cursorFinalSelectionPlayerScaleRate);
}

void SelectionCursors::SetMainVisible(bool isVisible) const {
    cursorTransform->Object().SetActive(isVisible);
}

void SelectionCursors::PlaySelect(bool isLeft, bool isVertical) const {
    // In a vertical choice the lines are swapped: the upper target, with both flags true, gets the
    // right line, and the lower one the left.
    ShowLine(*cursorTransform, isLeft != isVertical);
    if (isVertical) {
        PartsOf(*cursorTransform).SetTrigger(isLeft ? "SelectUp" : "SelectDown");
    } else {
        PartsOf(*cursorTransform).SetTrigger(isLeft ? "SelectLeft" : "SelectRight");
    }
}

void SelectionCursors::AddExtra(const SelectionObject& target, const SelectionObject& first) {
    const GameObject& main = cursorTransform->Object();
    const Ref<GameObject> copy = main.Instantiate(main.Parent());
    copy->SetActive(true);
    Engine::RectTransform& cursor = *copy->GetComponent<Engine::RectTransform>();
    _mobileCursorList.push_back({cursor, target});
    Place(cursor, target);
    // A copy at x = -200 with the first target at x = 150 stands to the left of it and shows its
    // left line.
    ShowLine(cursor, PositionOf(first).x > PositionOf(target).x);
}

void SelectionCursors::PlaceExtras() const {
    for (const Extra& extra : _mobileCursorList) {
        // A copy whose target has gone is only hidden; it stays in the list until `DestroyExtras`.
        extra.cursor->Object().SetActive(extra.target != nullptr);
        if (extra.target) {
            Place(*extra.cursor, *extra.target);
        }
    }
}

void SelectionCursors::DestroyExtras() {
    for (const Extra& extra : std::exchange(_mobileCursorList, {})) {
        extra.cursor->Object().Destroy();
    }
}

void SelectionCursors::FadeOut() const {
    PartsOf(*cursorTransform).SetTrigger("FadeOut");
    for (const Extra& extra : _mobileCursorList) {
        PartsOf(*extra.cursor).SetTrigger("FadeOut");
    }
}

void SelectionCursors::KeepUnderCursor(const SelectionObject& target) const {
    if (IsSelf(target)) {
        const Engine::Camera& eye = *PlayAreaManager::Instance()->EyeCamera();
        // Undoes the last step of `PositionOf`: on a canvas 1920 wide, x = 480 gives 480 / 1920 +
        // 0.5 = 0.75 of the width.
        const Vector2 viewport = PositionOf(target) / ScreenSize() + 0.5f;
        target.Object().SetPosition(eye.ViewportToWorldPoint(Vector3(viewport, SELF_TARGET_DISTANCE)));
        target.Object().SetRotation(eye.Object().Rotation());
    }
}

void SelectionCursors::Place(Engine::RectTransform& cursor, const SelectionObject& target) const {
    cursor.Object().SetLocalScale(Vector3(IsSelf(target) ? cursorFinalSelectionPlayerScaleRate : CURSOR_SCALE));
    cursor.SetAnchoredPosition(PositionOf(target));
}

Vector2 SelectionCursors::PositionOf(const SelectionObject& target) const {
    if (IsSelf(target)) {
        return Vector2(cursorFinalSelectionPlayerPosition->Object().LocalPosition());
    }
    const Vector3 point = PlayAreaManager::Instance()->EyeCamera()->WorldToViewportPoint(MarkedPoint(target));
    // A point behind the eye can still project into the screen, so its cursor is sent away
    // instead: on a width of 1920, x becomes (-1 - 0.5) * 1920 = -2880, far beyond the left edge
    // at -960.
    const bool isBehindPlayer = point.z <= 0.0f;
    return ((isBehindPlayer ? OFF_SCREEN : Vector2(point)) - 0.5f) * ScreenSize();
}

Vector2 SelectionCursors::ScreenSize() const {
    return cursorTransform->Object().Parent()->GetComponent<Engine::RectTransform>()->Size();
}

} // namespace Halvern

#pragma once

#include <array>
#include <functional>

#include "engine/flow/subject.h"
#include "engine/scene/component.h"

namespace Engine {

class Canvas;

enum class PointerEventType {
    Enter,
    Exit,
    Down,
    Up,
    Click,
    Select,
    Deselect,
    InitializeDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Count
};

/// What a pointer's ray met; `object` is empty for a miss.
struct RaycastResult {
    Ref<GameObject> object;
    /// From the near plane of the camera that cast the ray.
    float distance = 0;
    Vector3 worldPosition{0};
    int sortingOrder = 0;
    /// For a graphic: the canvas that paints it, and its place in that canvas from the back.
    Ref<const Canvas> painter;
    int depth = 0;

    explicit operator bool() const { return static_cast<bool>(object); }
    /// A higher sorting order wins; then, within one canvas, what is drawn later; then what is nearer.
    bool IsInFrontOf(const RaycastResult& other) const;
};

/// The state of one pointer, which an input module keeps from frame to frame and hands to the handlers.
struct PointerEventData {
    virtual ~PointerEventData() = default;

    /// Remembers the object it replaces as `lastPress`.
    void SetPointerPress(Ref<GameObject> object);

    int pointerId = 0;
    /// Screen pixels.
    Vector2 position{0};
    Vector2 pressPosition{0};
    Vector2 delta{0};
    Vector2 scrollDelta{0};
    RaycastResult currentRaycast;
    RaycastResult pressRaycast;

    Ref<GameObject> pointerEnter;
    /// `pointerEnter` and all above it: the objects that have had an enter and are owed an exit.
    std::vector<Ref<GameObject>> hovered;
    Ref<GameObject> pointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;

    bool eligibleForClick = false;
    /// Unscaled seconds.
    double clickTime = 0;
    int clickCount = 0;
    bool useDragThreshold = true;
    bool dragging = false;
    bool used = false;
};

/// Implemented by components that take pointer events. Only enabled components on active objects are called.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// An event that travels up the hierarchy stops at the first object that handles its type.
    virtual bool Handles(PointerEventType type) const = 0;
    virtual void OnPointerEvent(PointerEventType type, PointerEventData& pointer) = 0;
};

/// Delivery, for input modules. An empty target is no fault. A handler's exception is logged, and a handler may destroy
/// its own object.
namespace PointerEvents {

/// To every handler of the type on the object; false when there is none.
bool Send(const Ref<GameObject>& target, PointerEventType type, PointerEventData& pointer);
/// The first object from `start` upwards that handles the type.
Ref<GameObject> FindHandler(const Ref<GameObject>& start, PointerEventType type);
/// Sends to that object, and returns it.
Ref<GameObject> SendUpwards(const Ref<GameObject>& start, PointerEventType type, PointerEventData& pointer);
/// Moves the pointer onto `target`, or off everything: exit to the objects it leaves and enter to those it reaches,
/// parents included.
void Hover(PointerEventData& pointer, const Ref<GameObject>& target);

} // namespace PointerEvents

/// Subscribers take a `const PointerEventData&`, or nothing.
using PointerStream = Stream<std::reference_wrapper<const PointerEventData>>;

/// An object's pointer events of one type. The stream ends with the object.
PointerStream OnPointer(GameObject& object, PointerEventType type);

} // namespace Engine

/*
 * Delivers pointer events to the handlers on an object, finds the nearest handler up the
 * hierarchy, and works out who gets enter and exit as a pointer moves. Input modules call these
 * functions with a PointerEventData that carries the hover and press state from one call to the
 * next. Code that wants a stream instead goes through OnPointer, which puts a relay component on
 * the object; the relay then receives events by the same path as other handlers.
 */
#include "engine/ui/pointer_event.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

/// Added to an object on demand, to pass its pointer events on as streams.
class PointerRelay : public Component, public PointerHandler {
public:
    // Creates the subject on the first request for a type; later requests share it. From then on
    // Handles is true for that type.
    PointerStream StreamOf(PointerEventType type) {
        std::optional<PointerSubject>& subject = m_subjects.at(static_cast<size_t>(type));
        return subject ? *subject : subject.emplace();
    }

    // A type nobody has asked for stays unhandled, so the relay does not stop such an event on its
    // way up to a parent.
    bool Handles(PointerEventType type) const override { return m_subjects.at(static_cast<size_t>(type)).has_value(); }

    void OnPointerEvent(PointerEventType type, PointerEventData& pointer) override {
        // The slot must be filled, which holds because Send asks Handles first.
        m_subjects.at(static_cast<size_t>(type))->Emit(pointer);
    }

private:
    using PointerSubject = Subject<PointerStream::Value>;

    void OnDestroy() override {
        for (const std::optional<PointerSubject>& subject : m_subjects) {
            if (subject) {
                subject->Complete();
            }
        }
    }

    std::array<std::optional<PointerSubject>, static_cast<size_t>(PointerEventType::Count)> m_subjects;
};

// Registered so that an object which has been given one can still be cloned.
ENGINE_COMPONENT(PointerRelay);

PointerHandler* AsHandler(Component& component, PointerEventType type) {
    auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
    return handler && handler->Handles(type) ? handler : nullptr;
}

} // namespace

bool RaycastResult::IsInFrontOf(const RaycastResult& other) const {
    // A hit beats a miss, and a miss is in front of nothing, not even another miss.
    if (!object || !other.object) {
        return static_cast<bool>(object);
    }
    if (sortingOrder != other.sortingOrder) {
        return sortingOrder > other.sortingOrder;
    }
    // Depth is a place in one painter's list, so it means nothing across canvases. With a shared
    // painter, depth 7 beats depth 3 whatever the distances; otherwise distance 2 beats distance
    // 5.
    return painter && painter == other.painter ? depth > other.depth : distance < other.distance;
}

void PointerEventData::SetPointerPress(Ref<GameObject> object) {
    // Setting the same object again must not overwrite lastPress. Going from A to empty leaves A
    // as lastPress.
    if (object != pointerPress) {
        lastPress = std::exchange(pointerPress, std::move(object));
    }
}

bool PointerEvents::Send(const Ref<GameObject>& target, PointerEventType type, PointerEventData& pointer) {
    // `target` may be a member of `pointer` that a handler changes, and a handler may add components.
    const GameObject* object = target.Get();
    bool wasHandled = false;
    // The count is fixed beforehand, so a component added by a handler misses this event, and
    // indexing survives growth of the list. Whether a component is active is checked just before
    // its turn.
    for (size_t i = 0, count = object ? object->Components().size() : 0; i < count; ++i) {
        if (PointerHandler* handler = AsHandler(*object->Components()[i], type)) {
            // Set before the call, so a handler that throws still counts as having handled the
            // event.
            wasHandled = true;
            Guarded([&] { handler->OnPointerEvent(type, pointer); });
        }
    }
    return wasHandled;
}

Ref<GameObject> PointerEvents::FindHandler(const Ref<GameObject>& start, PointerEventType type) {
    const auto handles = [type](const std::unique_ptr<Component>& component) { return AsHandler(*component, type); };
    GameObject* object = start.Get();
    while (object && std::ranges::none_of(object->Components(), handles)) {
        object = object->ParentPointer();
    }
    return object;
}

Ref<GameObject> PointerEvents::SendUpwards(const Ref<GameObject>& start, PointerEventType type,
                                           PointerEventData& pointer) {
    Ref<GameObject> handler = FindHandler(start, type);
    Send(handler, type, pointer);
    return handler;
}

void PointerEvents::Hover(PointerEventData& pointer, const Ref<GameObject>& target) {
    // With no target the list decides, not pointerEnter, since parents in it may still be owed an
    // exit.
    if (target ? target == pointer.pointerEnter : pointer.hovered.empty()) {
        return;
    }
    std::vector<Ref<GameObject>> reached;
    for (GameObject* object = target.Get(); object; object = object->ParentPointer()) {
        reached.emplace_back(object);
    }
    const std::vector<Ref<GameObject>> left = std::exchange(pointer.hovered, reached);
    const auto sendToEach = [&pointer](const auto& objects, const auto& spared, PointerEventType type) {
        for (const Ref<GameObject>& object : objects) {
            // Objects in both chains hear nothing: moving between two buttons of one panel sends
            // exit to the first and enter to the second, and the panel is left alone.
            if (std::find(spared.begin(), spared.end(), object) == spared.end()) {
                Send(object, type, pointer);
            }
        }
    };
    sendToEach(left, reached, PointerEventType::Exit);
    // Set between the two rounds, so exit handlers still see the old object and enter handlers the
    // new one.
    pointer.pointerEnter = target;
    sendToEach(reached, left, PointerEventType::Enter);
}

PointerStream OnPointer(GameObject& object, PointerEventType type) {
    return object.GetOrAddComponent<PointerRelay>()->StreamOf(type);
}

} // namespace Engine

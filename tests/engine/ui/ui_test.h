#pragma once

#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "support/world_test.h"

namespace Testing {

/// A camera at the origin and an event system, with a screen canvas of one unit to the pixel.
template <typename Base = WorldTest>
class UITest : public Base {
protected:
    /// Both are lists of objects in flow style: the canvas's children, and objects beside it.
    void Load(std::string_view children, std::string_view others = "") {
        m_scene = this->LoadScene(std::string(R"(
  - {name: Eye, components: {Camera: {m_main: true, m_cullingMask: Everything}, ColliderRaycaster: {}, EventSystem: {}}}
  - {name: Canvas, components: {RectTransform: {}, Canvas: {mode: Screen, planeDistance: 5}, GraphicRaycaster: {}},
     children: [)") + std::string(children) +
                                  "]}\n  - {name: Others, children: [" + std::string(others) + "]}\n");
        this->Step();
    }

    Engine::Ref<Engine::GameObject> Object(std::string_view name) const { return m_scene->Root().FindDescendant(name); }
    template <typename T>
    Engine::Ref<T> Get(std::string_view name) const {
        return Object(name)->template GetComponent<T>();
    }

    /// The name of what lies under a point given from the middle of the screen; empty for nothing.
    static std::string HitAt(float x, float y) {
        const auto hit = Engine::EventSystem::Current()->Raycast(Engine::Vector2(640 + x, 360 + y));
        return hit ? hit.object->Name() : "";
    }

    void Tap(std::string_view name) {
        using Type = Engine::PointerEventType;
        Engine::PointerEvents::Hover(m_pointer, Object(name));
        const auto pressed = Engine::PointerEvents::SendUpwards(Object(name), Type::Down, m_pointer);
        Engine::PointerEvents::Send(pressed, Type::Up, m_pointer);
        Engine::PointerEvents::Send(pressed, Type::Click, m_pointer);
    }

    Engine::Ref<Engine::Scene> m_scene;
    Engine::PointerEventData m_pointer;
};

} // namespace Testing

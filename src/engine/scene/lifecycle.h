#pragma once

#include <array>

#include "engine/scene/component.h"

namespace Engine {

/// Takes components through their first run, their updates and their destruction. A service that only the scene
/// module uses.
///
/// Whatever is destroyed stays in memory until the frame is over, so that a plain pointer taken during a frame is good
/// for all of it.
class Lifecycle {
public:
    enum class Hook { EarlyUpdate, Update, Animate, LateUpdate, Settle, Count };

    void ExpectFirstRun() { m_expectsFirstRuns = true; }
    void RunFirstRuns();
    void Run(Hook hook);
    void NotifyQuit();
    void NotifyPause(bool isPaused);

    void DestroyLater(GameObject& object);
    void DestroyLater(Component& component) { m_doomedComponents.emplace_back(component); }
    /// Not for use while the components of its object are being walked.
    void DestroyNow(Component& component);
    /// Destroys what was asked for, and what that in turn asks for.
    void DestroyDoomed();
    /// Destroys a scene's objects at once. They leave their scene only after their last hooks have run.
    void DestroyScene(std::unique_ptr<GameObject>& root);
    void FreeDestroyed();

private:
    static std::vector<Component*> ComponentsInScenes(bool (*isWanted)(const Component&));
    static bool IsDoomed(const GameObject& object);
    static void TellOfDestruction(Component& component);
    static void Retire(GameObject& object);

    void RunFirstRun(Component& component);
    void Bury(std::unique_ptr<GameObject> object);

    /// For each hook, by execution order and then by first run.
    std::array<std::vector<Component*>, static_cast<size_t>(Hook::Count)> m_hooked;
    std::vector<Ref<GameObject>> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
    std::vector<std::unique_ptr<Owner>> m_destroyed;
    bool m_expectsFirstRuns = false;
};

} // namespace Engine

/*
 * Takes components from their first `Start` through the frame hooks to their release.
 * `RunFirstRun` enters a component in all the hook lists, which `Run` then walks. Destruction has
 * two stages: requests are queued until `DestroyDoomed` gives the last hooks and moves ownership
 * to `m_destroyed`, and `FreeDestroyed` later releases the memory. Between the two, pointers in
 * the hook lists and in running loops still point to real objects.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/scene/hierarchy_version.h"
#include "engine/scene/scenes.h"

namespace Engine {

void Lifecycle::RunFirstRuns() {
    // A first run may create or activate more components, and those run in this frame too.
    while (std::exchange(m_expectsFirstRuns, false)) {
        // The flag is cleared before each pass, so a `Start` that raises it again causes another
        // pass. The test is made twice because the list is a snapshot: an earlier `Start` may have
        // stopped or doomed a component further on.
        const auto isDue = [](const Component& component) { return component.m_isRunning && !component.m_hasStarted; };
        for (Component* component : ComponentsInScenes(isDue)) {
            if (isDue(*component) && !IsDoomed(component->Object())) {
                RunFirstRun(*component);
            }
        }
    }
}

void Lifecycle::RunFirstRun(Component& component) {
    // Set before `Start`, so that no later pass finds the component due again, whatever `Start`
    // does.
    component.m_hasStarted = true;
    for (std::vector<Component*>& list : m_hooked) {
        // Inserts behind those of equal order, which keeps the list sorted without a new sort: a 0
        // added to {0, 0, 10} goes to index 2.
        list.insert(std::ranges::upper_bound(list, component.ExecutionOrder(), {}, &Component::ExecutionOrder),
                    &component);
    }
    Guarded([&component] { component.Start(); });
}

void Lifecycle::Run(Hook hook) {
    // Must stay in the order of the `Hook` enum, whose value is the index here and in `m_hooked`.
    static constexpr std::array HOOKS{&Component::EarlyUpdate, &Component::Update, &Component::Animate,
                                      &Component::LateUpdate, &Component::Settle};
    const auto call = HOOKS[static_cast<size_t>(hook)];
    std::vector<Component*>& list = m_hooked[static_cast<size_t>(hook)];
    // No first run may happen during this walk, since its insert could move the list's storage.
    for (Component*& component : list) {
        if (component->m_isRunning) {
            Guarded([&] { (component->*call)(); });
            // Leaves this hook's list only. The slot is nulled now and erased after the loop, so
            // that the walk is not disturbed.
            if (std::exchange(component->m_declinedHook, false)) {
                component = nullptr;
            }
        }
    }
    std::erase(list, nullptr);
}

void Lifecycle::NotifyQuit() {
    for (Component* component : ComponentsInScenes([](const Component& each) { return each.m_hasWoken; })) {
        Guarded([component] { component->OnApplicationQuit(); });
    }
}

void Lifecycle::NotifyPause(bool isPaused) {
    for (Component* component : ComponentsInScenes([](const Component& each) { return each.m_hasWoken; })) {
        Guarded([component, isPaused] { component->OnApplicationPause(isPaused); });
    }
}

void Lifecycle::DestroyLater(GameObject& object) {
    // A second request for the same object is dropped here.
    if (!std::exchange(object.m_isDoomed, true)) {
        m_doomedObjects.emplace_back(object);
    }
}

void Lifecycle::DestroyDoomed() {
    // An `OnDestroy` may ask for more, hence the loop. Each queue is swapped out before its walk,
    // so new requests land in a fresh one.
    while (!m_doomedComponents.empty() || !m_doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(m_doomedComponents, {})) {
            if (component) {
                DestroyNow(*component);
            }
        }
        for (const Ref<GameObject>& object : std::exchange(m_doomedObjects, {})) {
            // The reference may have gone empty, for instance when an ancestor was buried first. A
            // scene's root has no parent and goes through `DestroyScene` instead.
            if (object && object->m_parent) {
                Retire(*object);
                Bury(object->Detach());
            }
        }
    }
}

void Lifecycle::DestroyScene(std::unique_ptr<GameObject>& root) {
    Retire(*root);
    root->m_scene = nullptr;
    // Leaves the caller's pointer null, which is how a `Scene` then counts as not loaded.
    Bury(std::move(root));
}

void Lifecycle::FreeDestroyed() {
    if (m_destroyed.empty()) {
        return;
    }
    for (std::vector<Component*>& list : m_hooked) {
        // Has to come before the clear below, as it reads the components that are about to be
        // freed.
        std::erase_if(list, [](const Component* component) { return !component->IsAlive(); });
    }
    m_destroyed.clear();
}

std::vector<Component*> Lifecycle::ComponentsInScenes(bool (*isWanted)(const Component&)) {
    std::vector<Component*> found;
    for (GameObject* root : Scenes::Roots()) {
        root->ForEachInTree([&](const GameObject& object) {
            for (const std::unique_ptr<Component>& component : object.Components()) {
                if (isWanted(*component)) {
                    found.push_back(component.get());
                }
            }
        });
    }
    // Stable, so that components of equal order stay in scene order and then tree order.
    std::ranges::stable_sort(found, {}, &Component::ExecutionOrder);
    return found;
}

bool Lifecycle::IsDoomed(const GameObject& object) {
    return object.m_isDoomed || (object.m_parent && IsDoomed(*object.m_parent));
}

void Lifecycle::TellOfDestruction(Component& component) {
    if (component.m_hasWoken && !std::exchange(component.m_wasToldOfDestruction, true)) {
        Guarded([&component] { component.OnDestroy(); });
    }
}

void Lifecycle::Retire(GameObject& object) {
    object.m_isDying = true;
    object.RefreshActivity();
    // Works on a list taken beforehand, because the hooks may change the tree.
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        // An earlier hook may have moved it to safety.
        if (component->Object().IsUnder(object)) {
            TellOfDestruction(*component);
        }
    }
}

void Lifecycle::DestroyNow(Component& component) {
    component.SetEnabled(false);
    TellOfDestruction(component);
    component.Expire();
    auto& siblings = component.Object().m_components;
    const auto slot = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Ownership moves out before the emptied slot is erased, so the component outlives its place
    // in the object.
    m_destroyed.push_back(std::move(*slot));
    siblings.erase(slot);
    Service<HierarchyVersion>().Advance();
}

void Lifecycle::Bury(std::unique_ptr<GameObject> object) {
    // Drops the pointer to the parent's transform, which may be freed before this object.
    object->SetParentTransform(nullptr, false);
    object->ForEachInTree([](GameObject& each) {
        each.Expire();
        for (const std::unique_ptr<Component>& component : each.Components()) {
            component->Expire();
        }
    });
    m_destroyed.push_back(std::move(object));
}

} // namespace Engine

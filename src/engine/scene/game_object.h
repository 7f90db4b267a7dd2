#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/node.h"
#include "engine/base/owner.h"
#include "engine/scene/transform.h"

namespace Engine {

class Component;
class Scene;

/// Whether a search also looks at objects that are not active.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene graph: a name, a pose, components and children, which it owns. Hold one by `Ref`.
///
/// An object that is in no scene (a prefab's, or one that an importer is putting together) is never active, and may be
/// built on any thread. The component templates need "engine/scene/component.h".
class GameObject : public Owner, public Transform {
public:
    /// An object outside any scene.
    explicit GameObject(std::string name = {});
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    /// A new, empty object under `parent`, or at the top of the active scene.
    static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = nullptr);
    /// A copy of this object and all under it, with its local pose, placed likewise. If active it wakes inside the
    /// call. Described fields are copied, and references within the copied tree point into the copy.
    Ref<GameObject> Instantiate(Ref<GameObject> parent = nullptr) const;
    /// The same copy, outside any scene.
    std::unique_ptr<GameObject> Clone() const;
    /// Takes effect at the end of the frame, for all that is under it by then.
    void Destroy();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    std::string ToString() const { return m_name; }
    /// "Rig/Head/Eye".
    std::string Path() const;

    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);

    bool IsActiveSelf() const { return m_isActiveSelf; }
    bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }
    /// Wakes, enables or disables the components on and under it inside the call.
    void SetActive(bool isActive);

    Ref<Scene> OwningScene() const;
    /// Empty at the top of a scene.
    Ref<GameObject> Parent() const { return ParentPointer(); }
    GameObject* ParentPointer() const { return m_parent && !m_parent->m_isSceneRoot ? m_parent : nullptr; }
    /// Moves this to the end of `parent`'s children and into its scene; without one, to the top of its own scene.
    /// A parent that is this object or lies under it is refused with an error.
    void SetParent(Ref<GameObject> parent, bool keepsWorldPose = true);
    /// True for this object too.
    bool IsUnder(const GameObject& ancestor) const;

    /// Nothing may be added to or moved out of this list while it is being walked.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Empty when out of range.
    Ref<GameObject> Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Follows a path of child names such as "Arm/Hand", active or not.
    Ref<GameObject> Find(std::string_view path) const;
    /// The first object of that name anywhere under this one, active or not.
    Ref<GameObject> FindDescendant(std::string_view name) const;
    GameObject& AddChild(std::unique_ptr<GameObject> child);

    /// Calls `visit` for this object and all under it, parents first. `visit` must not change the hierarchy.
    template <typename Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (const std::unique_ptr<GameObject>& child : m_children) {
            child->ForEachInTree(visit);
        }
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    /// On an active object the component wakes inside the call.
    Component& AddComponent(std::unique_ptr<Component> component);
    template <typename T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }

    /// `T` may be a base or an interface. Searches of the tree always look at this object itself.
    template <typename T>
    Ref<T> GetComponent() const;
    template <typename T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    template <typename T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }
    template <typename T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const;
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        AppendComponentsInChildren(found, search);
        return found;
    }
    /// The nearest on or above this object, active or not.
    template <typename T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !m_parent ? own : m_parent->GetComponentInParent<T>();
    }
    /// By the name that scene files use: "Lamp", or "Lamp#left" for a labelled one.
    Ref<Component> GetComponentNamed(std::string_view name) const;

    /// Calls a described operation on every component of this object that has it; false when none does.
    bool Invoke(std::string_view action, const Node& argument = {}) const;

private:
    friend class Lifecycle;
    friend class Scene;

    template <typename T>
    void AppendComponents(std::vector<Ref<T>>& found) const;
    template <typename T>
    void AppendComponentsInChildren(std::vector<Ref<T>>& found, Search search) const;

    std::unique_ptr<GameObject> CloneStructure(std::vector<std::pair<Component*, Component*>>& components,
                                               std::unordered_map<const void*, Owner*>& clones) const;
    GameObject& Top();
    void Attach(std::unique_ptr<GameObject> child, bool keepsWorldPose);
    std::unique_ptr<GameObject> Detach();
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);

    std::string m_name;
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    /// Set on the unseen object that holds the top level of a loaded scene.
    Scene* m_scene = nullptr;
    int m_layer = 0;
    bool m_isSceneRoot = false;
    bool m_isActiveSelf = true;
    bool m_isActiveInHierarchy = false;
    bool m_isDoomed = false;
    bool m_isDying = false;
};

template <typename T>
Ref<T> GameObject::GetComponentInChildren(Search search) const {
    Ref<T> found = GetComponent<T>();
    for (auto child = m_children.begin(); !found && child != m_children.end(); ++child) {
        if (search == Search::IncludeInactive || (*child)->m_isActiveSelf) {
            found = (*child)->GetComponentInChildren<T>(search);
        }
    }
    return found;
}

template <typename T>
void GameObject::AppendComponentsInChildren(std::vector<Ref<T>>& found, Search search) const {
    AppendComponents(found);
    for (const std::unique_ptr<GameObject>& child : m_children) {
        if (search == Search::IncludeInactive || child->m_isActiveSelf) {
            child->AppendComponentsInChildren(found, search);
        }
    }
}

} // namespace Engine

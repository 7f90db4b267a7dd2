/*
 * Maintains the scene tree, in which m_children owns and m_parent is the plain pointer back up.
 * Adding a child or changing a parent ends in Attach, which links the object, sets its transform
 * parent and refreshes its activity. Activity is worked out from the parent downwards and stored
 * in each object; components are told only after the whole subtree is marked. Cloning first copies
 * the structure and then the fields, so that references can be redirected into the copy.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/scene/component.h"
#include "engine/scene/hierarchy_version.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

GameObject& Place(std::unique_ptr<GameObject> object, const Ref<GameObject>& parent) {
    return (parent ? *parent : Scenes::ForNewObjects().Root()).AddChild(std::move(object));
}

/// Trees outside the scenes are built on any thread, and nobody watches them.
void NoteChildrenChanged(const GameObject& parent) {
    if (parent.OwningScene()) {
        Service<HierarchyVersion>().Advance();
    }
}

} // namespace

GameObject::GameObject(std::string name) : m_name(std::move(name)) {}

// Defined here because destroying the component list needs the full Component type, which the
// header only declares.
GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent) {
    return Place(std::make_unique<GameObject>(std::move(name)), parent);
}

Ref<GameObject> GameObject::Instantiate(Ref<GameObject> parent) const {
    // The copy has its fields and references before it is placed, so Awake already sees them.
    return Place(Clone(), parent);
}

std::unique_ptr<GameObject> GameObject::Clone() const {
    std::vector<std::pair<Component*, Component*>> components;
    CloneMap clones;
    std::unique_ptr<GameObject> copy = CloneStructure(components, clones);
    // A second pass, because a field may refer to an object or component later in the tree, and
    // Remap needs the finished map.
    for (const auto& [original, clone] : components) {
        const Fields fields = Fields::Of(*clone);
        fields.CopyFrom(Fields::Of(*original));
        fields.Remap(clones);
    }
    return copy;
}

std::unique_ptr<GameObject> GameObject::CloneStructure(std::vector<std::pair<Component*, Component*>>& components,
                                                       CloneMap& clones) const {
    auto copy = std::make_unique<GameObject>(m_name);
    copy->SetLocalPosition(LocalPosition());
    copy->SetLocalRotation(LocalRotation());
    copy->SetLocalScale(LocalScale());
    copy->m_layer = m_layer;
    // The copy has no parent or scene yet, so it is inactive either way and needs no refresh.
    copy->m_isActiveSelf = m_isActiveSelf;
    clones.emplace(this, copy.get());
    for (const std::unique_ptr<Component>& original : m_components) {
        const ComponentType* type = ComponentType::Of(*original);
        if (!type) {
            throw std::logic_error(Format("{0} cannot be cloned: its type is not registered.", *original));
        }
        // Nothing wakes here, as the copy is inactive. That leaves time to set the label and
        // enabled flag below.
        Component& clone = copy->AddComponent(type->create());
        clone.m_label = original->m_label;
        clone.m_isEnabled = original->m_isEnabled;
        // The cast gives the address of the complete object, which is the same whichever base
        // class a reference goes through.
        clones.emplace(dynamic_cast<const void*>(original.get()), &clone);
        components.emplace_back(original.get(), &clone);
    }
    for (const std::unique_ptr<GameObject>& child : m_children) {
        copy->AddChild(child->CloneStructure(components, clones));
    }
    return copy;
}

void GameObject::Destroy() {
    Service<Lifecycle>().DestroyLater(*this);
}

std::string GameObject::Path() const {
    return ParentPointer() ? m_parent->Path() + "/" + m_name : m_name;
}

void GameObject::SetLayerRecursively(int layer) {
    ForEachInTree([layer](GameObject& object) { object.m_layer = layer; });
}

void GameObject::SetActive(bool isActive) {
    if (m_isActiveSelf != isActive) {
        // Under an inactive parent only this flag changes: MarkActivity finds the stored result
        // unchanged and no hook runs.
        m_isActiveSelf = isActive;
        RefreshActivity();
    }
}

Ref<Scene> GameObject::OwningScene() const {
    // Only the root of a scene stores the scene, so the question climbs to the top of the tree.
    return m_parent ? m_parent->OwningScene() : m_scene;
}

void GameObject::SetParent(Ref<GameObject> parent, bool keepsWorldPose) {
    GameObject& target = parent ? *parent : Top();
    // An object without a parent stays where it is, since Detach takes ownership out of the
    // parent's list.
    if (!m_parent || &target == m_parent) {
        return;
    }
    // Moving an object under its own descendant would make the two own each other and cut them off
    // from the tree.
    if (target.IsUnder(*this)) {
        Log::Error("'{0}' cannot be put under itself.", Path());
        return;
    }
    // Detach leaves the stored activity alone, so a move between two active parents runs no hooks.
    target.Attach(Detach(), keepsWorldPose);
}

bool GameObject::IsUnder(const GameObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsUnder(ancestor));
}

Ref<GameObject> GameObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_children[index].get() : nullptr;
}

int GameObject::SiblingIndex() const {
    if (!m_parent) {
        return 0;
    }
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!m_parent) {
        return;
    }
    const auto from = m_parent->m_children.begin() + SiblingIndex();
    const auto to = m_parent->m_children.begin() + Clamp(index, 0, m_parent->ChildCount() - 1);
    // Shifts the objects in between by one place. With A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    NoteChildrenChanged(*m_parent);
}

Ref<GameObject> GameObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Only the first child of that name is followed. If two are called "Arm" and the first has no
    // "Hand", "Arm/Hand" finds nothing.
    const auto child = std::ranges::find(m_children, path.substr(0, slash), &GameObject::m_name);
    if (child == m_children.end()) {
        return nullptr;
    }
    return slash == std::string_view::npos ? child->get() : (*child)->Find(path.substr(slash + 1));
}

Ref<GameObject> GameObject::FindDescendant(std::string_view name) const {
    for (const std::unique_ptr<GameObject>& child : m_children) {
        // Goes depth first, so a match deep under the first child comes before a match that is the
        // second child itself.
        if (Ref<GameObject> found = child->m_name == name ? child.get() : child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject& added = *child;
    Attach(std::move(child), false);
    return added;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *m_components.emplace_back(std::move(component));
    // Must precede CatchUp, which asks the object whether it is active.
    added.m_object = this;
    added.CatchUp();
    return added;
}

Ref<Component> GameObject::GetComponentNamed(std::string_view name) const {
    const size_t hash = name.find('#');
    const ComponentType* type = ComponentType::Find(name.substr(0, hash));
    const std::string_view label = hash == std::string_view::npos ? "" : name.substr(hash + 1);
    for (const std::unique_ptr<Component>& component : m_components) {
        // The type must match exactly, unlike in GetComponent, where a derived class will do. For
        // "Lamp#left" the type is Lamp and the label is left.
        if (type && ComponentType::Of(*component) == type && component->m_label == label) {
            return *component;
        }
    }
    return nullptr;
}

bool GameObject::Invoke(std::string_view action, const Node& argument) const {
    bool wasReceived = false;
    // Indexing with a count taken beforehand lets an operation add components to this object; the
    // new ones are not called.
    for (size_t i = 0, count = m_components.size(); i < count; ++i) {
        // Invoke stands on the left of the `||` so that it still runs once an earlier component
        // has received the action.
        wasReceived = m_components[i]->Invoke(action, argument) || wasReceived;
    }
    return wasReceived;
}

GameObject& GameObject::Top() {
    return m_parent ? m_parent->Top() : *this;
}

void GameObject::Attach(std::unique_ptr<GameObject> child, bool keepsWorldPose) {
    GameObject& attached = *m_children.emplace_back(std::move(child));
    attached.m_parent = this;
    attached.SetParentTransform(this, keepsWorldPose);
    // Advanced before the refresh below, so that hooks do not rely on results kept from the old
    // hierarchy.
    NoteChildrenChanged(*this);
    attached.RefreshActivity();
}

std::unique_ptr<GameObject> GameObject::Detach() {
    const auto slot = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<GameObject> self = std::move(*slot);
    // Needs m_parent, so it comes before the pointer is cleared. The slot erased next is already
    // empty, and erasing it destroys no object.
    NoteChildrenChanged(*m_parent);
    std::exchange(m_parent, nullptr)->m_children.erase(slot);
    return self;
}

void GameObject::RefreshActivity() {
    // The whole tree is marked before any hook runs, so that each sees the state that all of them are reacting to.
    std::vector<Component*> affected;
    MarkActivity(affected);
    // Stable, so components of equal order keep the order of the tree, parents before children.
    std::ranges::stable_sort(affected, {}, &Component::ExecutionOrder);
    for (Component* component : affected) {
        // Reads the state afresh, so a component that an earlier hook has switched back is not
        // told of a change that no longer holds.
        component->CatchUp();
    }
}

void GameObject::MarkActivity(std::vector<Component*>& affected) {
    const bool isActive =
        m_isActiveSelf && !m_isDying && (m_parent ? m_parent->m_isActiveInHierarchy : m_scene != nullptr);
    // When the result is the same, nothing below can differ either, and the subtree is skipped. A
    // child switched off by itself thus stays untouched when its parent becomes active.
    if (std::exchange(m_isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    for (const std::unique_ptr<Component>& component : m_components) {
        affected.push_back(component.get());
    }
    for (const std::unique_ptr<GameObject>& child : m_children) {
        child->MarkActivity(affected);
    }
}

} // namespace Engine

/*
 * Builds object trees from YAML in two passes. The first creates objects and components:
 * `ReadObject` clones a prefab or starts an empty object, and `Apply` lays the node's keys over
 * it, calling itself for overrides and includes and `ReadObject` for children. Component fields
 * are merely queued in `m_unread`. `ReadFields` then reads them, with `Resolve` looking up
 * references, so a reference may name an object that comes later in the file. The queue points
 * into the documents, which must therefore outlive it.
 */
#include "engine/scene/object_tree_reader.h"

#include "engine/base/format.h"
#include "engine/scene/layers.h"
#include "engine/scene/prefab.h"

namespace Engine {
namespace {

constexpr std::string_view ENABLED_KEY = "enabled";

/// Objects under it that were given a layer of their own keep that.
void MoveToLayer(GameObject& object, int layer) {
    // The old layer is copied first, since the walk changes the object's own. Moving an object on
    // 0 with children on 0 and 5 to layer 3 gives 3, 3 and 5.
    object.ForEachInTree([from = object.Layer(), layer](GameObject& each) {
        if (each.Layer() == from) {
            each.SetLayer(layer);
        }
    });
}

GameObject* FindOnly(GameObject& root, std::string_view name, const Node& where) {
    GameObject* found = nullptr;
    root.ForEachInTree([&](GameObject& object) {
        // The exchange yields null at the first match and the earlier object at a second, which is
        // what fails. No match returns null, left for the caller to report.
        if (object.Name() == name && std::exchange(found, &object)) {
            where.Fail(Format("more than one object is named '{0}'", name));
        }
    });
    return found;
}

// Walks a path one step at a time. "/a/b" starts at the root, and its empty first step is skipped.
// "$b" as the first step searches the whole tree, but in "a/$b" it searches only from `a` down.
GameObject& Follow(std::string_view path, GameObject& start, GameObject& root, const Node& where) {
    GameObject* object = path.starts_with('/') ? &root : &start;
    bool isFirstStep = !path.starts_with('/');
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            object = object->ParentPointer();
        } else if (step.starts_with('$')) {
            object = FindOnly(isFirstStep ? root : *object, step.substr(1), where);
        } else if (!step.empty() && step != ".") {
            object = object->Find(step).Get();
        }
        // Checked after each step, because the next one dereferences the result.
        if (!object) {
            where.Fail(Format("there is no object '{0}' (seen from '{1}')", path, start.Name()));
        }
        isFirstStep = false;
    }
    return *object;
}

/// A file that cannot be found is the fault of the place that names it.
AssetSource OpenIncluded(AssetStore& store, const Node& address) {
    try {
        return store.Open(address.As<std::string>(), ".yaml");
    } catch (const ContentError& error) {
        address.Fail(error.what());
    }
}

} // namespace

std::unique_ptr<GameObject> ObjectTreeReader::ReadPrefab(const Node& document, std::string defaultName) {
    if (!document.IsMap()) {
        document.Expected("an object");
    }
    std::unique_ptr<GameObject> root = ReadObject(document, 0);
    // Without a "name" key the default replaces even the name that a base prefab brought along.
    root->SetName(document.Get("name", std::move(defaultName)));
    ReadFields(*root);
    return root;
}

std::unique_ptr<GameObject> ObjectTreeReader::ReadScene(const Node& document) {
    document.AllowKeys({"objects"});
    auto root = std::make_unique<GameObject>();
    for (const Node& object : document["objects"].Items()) {
        root->AddChild(ReadObject(object, 0));
    }
    ReadFields(*root);
    return root;
}

std::unique_ptr<GameObject> ObjectTreeReader::ReadObject(const Node& node, int parentLayer) {
    const Node* prefab = node.Find("prefab");
    auto object = prefab ? Store().Load<Prefab>(*prefab)->Root().Clone() : std::make_unique<GameObject>();
    // A prefab whose root has a layer of its own keeps it. With a parent on 4, a clone on 0 with a
    // child on 7 moves to 4 and its child stays on 7.
    if (object->Layer() == 0) {
        MoveToLayer(*object, parentLayer);
    }
    Apply(*object, node);
    return object;
}

void ObjectTreeReader::Apply(GameObject& object, const Node& node) {
    node.AllowKeys({"name", "prefab", "include", "active", "layer", "position", "rotation", "scale", "components",
                    "overrides", "children"});
    // The present values serve as defaults here and below, so that a node laid over a clone
    // changes just what it mentions.
    object.SetName(node.Get("name", object.Name()));
    object.SetActive(node.Get("active", object.IsActiveSelf()));
    // Done ahead of the other keys, so that children take the new layer wherever "layer" stands in
    // the node.
    if (const Node* layer = node.Find("layer")) {
        MoveToLayer(object, ParseLayer(*layer, Store()));
    }
    // Applied in file order, so the later entry wins: a "position" after an "include" replaces the
    // included one, and one before it is replaced.
    for (const Node& entry : node.Entries()) {
        if (entry.Key() == "position") {
            object.SetLocalPosition(ParseVector3(entry));
        } else if (entry.Key() == "rotation") {
            object.SetLocalRotation(ParseRotation(entry));
        } else if (entry.Key() == "scale") {
            object.SetLocalScale(ParseVector3(entry));
        } else if (entry.Key() == "include") {
            Include(object, entry);
        } else if (entry.Key() == "components") {
            for (const Node& component : entry.Entries()) {
                ApplyComponent(object, component);
            }
        } else if (entry.Key() == "overrides") {
            for (const Node& change : entry.Entries()) {
                // `Apply` itself does nothing with this key, so without the check it would be
                // ignored silently.
                if (const Node* prefab = change.Find("prefab")) {
                    prefab->Fail("an override cannot replace an object with a prefab");
                }
                // The object is passed as the root too, which keeps "/" and "$" in an override's
                // key from searching outside it.
                Apply(Follow(change.Key(), object, object, change), change);
            }
        } else if (entry.Key() == "children") {
            for (const Node& child : entry.Items()) {
                object.AddChild(ReadObject(child, object.Layer()));
            }
        }
    }
}

void ObjectTreeReader::Include(GameObject& object, const Node& address) {
    const auto file = address.As<std::string>();
    // Holds the chain of open includes, so it also catches a file that comes back through another.
    // The erase below lets a file be included twice in succession.
    if (!m_openIncludes.insert(file).second) {
        address.Fail(Format("'{0}' includes itself", file));
    }
    // A list, because its nodes keep their addresses as it grows, and `m_unread` points into them.
    Apply(object, m_included.emplace_back(OpenIncluded(Store(), address).ReadYaml()));
    m_openIncludes.erase(file);
}

void ObjectTreeReader::ApplyComponent(GameObject& object, const Node& node) {
    // The whole key is looked up first, so that an entry changes a component the prefab already
    // has. Otherwise "Door#left" adds a component of type `Door` with the label "left".
    Component* component = object.GetComponentNamed(node.Key()).Get();
    if (!component) {
        const std::vector<std::string_view> typeAndLabel = Split(node.Key(), '#');
        const ComponentType* type = ComponentType::Find(typeAndLabel.front());
        if (!type) {
            node.Fail(Format("unknown component '{0}'", typeAndLabel.front()));
        }
        component = &object.AddComponent(type->create());
        component->m_label = typeAndLabel.size() > 1 ? typeAndLabel[1] : "";
    }
    component->SetEnabled(node.Get(ENABLED_KEY, component->IsEnabled()));
    m_unread.push_back({component, &node});
}

void ObjectTreeReader::ReadFields(GameObject& root) {
    m_root = &root;
    // Read in the order they were queued, so for one component the fields of a later override are
    // laid over the earlier ones. `m_current` is where relative paths in `Resolve` start.
    for (const auto& [component, node] : std::exchange(m_unread, {})) {
        m_current = &component->Object();
        Fields::Of(*component).Read(*node, *this, ENABLED_KEY);
    }
}

Owner& ObjectTreeReader::Resolve(const Node& path, std::string_view wanted,
                                 const std::function<bool(Owner&)>& accepts) const {
    const auto text = path.As<std::string>();
    // "../Door:Hinge" follows "../Door" and then looks at its component `Hinge` alone. Without a
    // colon the object itself is tried first, then its components in order. `text` has to outlive
    // these views.
    const std::vector<std::string_view> objectAndComponent = Split(text, ':');
    GameObject& object = Follow(objectAndComponent.front(), *m_current, *m_root, path);
    const bool namesComponent = objectAndComponent.size() > 1;
    if (!namesComponent && accepts(object)) {
        return object;
    }
    const Ref<Component> named = namesComponent ? object.GetComponentNamed(objectAndComponent[1]) : nullptr;
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if ((!namesComponent || named == component.get()) && accepts(*component)) {
            return *component;
        }
    }
    path.Fail(Format("'{0}' has no {1}", text, wanted));
}

} // namespace Engine

#pragma once

#include <list>
#include <set>

#include "engine/scene/component.h"

namespace Engine {

/// Builds the objects of one scene or prefab file, as docs/formats/scenes.md describes. They are in no scene yet, so
/// this can run on a loader thread. A fault throws `ContentError`.
class ObjectTreeReader : private FieldContext {
public:
    explicit ObjectTreeReader(AssetStore& store) : FieldContext(store) {}

    std::unique_ptr<GameObject> ReadPrefab(const Node& document, std::string defaultName);
    /// The scene's objects are the children of the result.
    std::unique_ptr<GameObject> ReadScene(const Node& document);

private:
    struct UnreadFields {
        Component* component;
        const Node* node;
    };

    std::unique_ptr<GameObject> ReadObject(const Node& node, int parentLayer);
    void Apply(GameObject& object, const Node& node);
    void Include(GameObject& object, const Node& address);
    void ApplyComponent(GameObject& object, const Node& node);
    /// Runs last, when every object that a reference could name exists.
    void ReadFields(GameObject& root);

    Owner& Resolve(const Node& path, std::string_view wanted,
                   const std::function<bool(Owner&)>& accepts) const override;

    std::vector<UnreadFields> m_unread;
    /// Kept until their fields have been read.
    std::list<Node> m_included;
    /// The addresses of those that are being applied just now.
    std::set<std::string> m_openIncludes;
    GameObject* m_root = nullptr;
    GameObject* m_current = nullptr;
};

} // namespace Engine

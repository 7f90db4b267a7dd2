#pragma once

#include "engine/assets/loader.h"
#include "engine/scene/component.h"

namespace Engine {

/// The objects of one scene file. A `Ref` to it is valid from the start of its load until it has been unloaded, or the
/// load has failed.
class Scene : public Owner {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    bool IsLoaded() const { return m_root != nullptr; }
    /// The unseen object whose children are the scene's top level. Throws while the scene is not loaded.
    GameObject& Root() const { return *Ref<GameObject>(m_root.get()); }

    /// Both find nothing while the scene is not loaded.
    template <typename T>
    Ref<T> Find(Search search = Search::ActiveOnly) const {
        return m_root ? m_root->GetComponentInChildren<T>(search) : nullptr;
    }
    template <typename T>
    std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) const {
        return m_root ? m_root->GetComponentsInChildren<T>(search) : std::vector<Ref<T>>();
    }

private:
    friend class SceneList;

    /// Takes in the objects, which do not wake before `Wake`.
    void Fill(std::unique_ptr<GameObject> root);
    void Wake();

    std::string m_name;
    std::unique_ptr<GameObject> m_root;
    std::shared_ptr<LoadOperation> m_load;
};

/// The scenes of the running engine. Every load is additive; the file is "Scenes/<name>.yaml".
namespace Scenes {

/// Reads and builds the scene in the background. In a later frame, unless the operation is held, its components wake
/// and then the operation completes. A missing or faulty file is logged, and the operation completes as failed.
std::shared_ptr<LoadOperation> LoadAsync(std::string name);
/// Loads inside the call. Empty, after logging why, when that fails.
Ref<Scene> LoadNow(std::string name);
/// Destroys the scene's objects in the next frame's load phase, or cancels its load, and completes there. For a scene
/// that is not present it just completes.
std::shared_ptr<LoadOperation> UnloadAsync(std::string_view name);

/// Whether the content holds a file for the scene, without reading it.
bool Exists(std::string_view name);
/// Loading or loaded; else empty.
Ref<Scene> Named(std::string_view name);
/// The scene that lights the frame and receives new objects. When there is none the first loaded scene takes over.
Ref<Scene> Active();
/// False, changing nothing, for a scene that is not loaded.
bool SetActive(const Ref<Scene>& scene);
/// Moves an object out of its scene into one that lasts for the whole run.
void KeepForever(GameObject& object);

/// The active scene, or the lasting one while there is none.
Scene& ForNewObjects();
/// The `Root()` of each loaded scene, oldest first.
std::vector<GameObject*> Roots();

/// Searches of all loaded scenes. They are slow: keep what they find.
template <typename T>
Ref<T> Find(Search search = Search::ActiveOnly) {
    for (const GameObject* root : Roots()) {
        if (Ref<T> found = root->GetComponentInChildren<T>(search)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const GameObject* root : Roots()) {
        const std::vector<Ref<T>> inScene = root->GetComponentsInChildren<T>(search);
        found.insert(found.end(), inScene.begin(), inScene.end());
    }
    return found;
}

/// The first active object of that name.
Ref<GameObject> FindObject(std::string_view name);

/// Destroys every scene, newest first. For the end of the run.
void UnloadAll();

} // namespace Scenes

} // namespace Engine

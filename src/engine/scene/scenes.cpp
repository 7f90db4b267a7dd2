/*
 * Holds the list of scenes and takes each from request to removal; the functions in `Scenes`
 * mostly pass on to the `SceneList` service. `Add` puts a scene in the list, `Open` gives it its
 * objects and wakes them, and `Remove` destroys the objects or cancels the load. A scene without a
 * root is still loading, and `IsLoaded` decides which path is taken. Opening and removing both end
 * in a valid choice of active scene, if there is one to choose.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_tree_reader.h"

namespace Engine {
namespace {

/// Never cached: a load takes the objects for itself.
struct SceneFile : Asset {
    std::unique_ptr<GameObject> root;
};

std::shared_ptr<Asset> DecodeScene(const AssetSource& source) {
    const auto file = std::make_shared<SceneFile>();
    file->root = ObjectTreeReader(source.store).ReadScene(source.ReadYaml());
    return file;
}

const AssetRegistration<SceneFile> YAML_SCENES({".yaml"}, DecodeScene);

std::unique_ptr<GameObject> BuildScene(AssetStore& store, const std::string& name) {
    return std::move(store.Decode<SceneFile>("Scenes/" + name)->root);
}

} // namespace

/// The service behind `Scenes::`.
class SceneList {
public:
    // Has to be the first entry, as `Lasting` reads index 0 and `EnsureActive` starts its search
    // behind it.
    SceneList() { Open(Add("(lasting)"), std::make_unique<GameObject>()); }

    std::shared_ptr<LoadOperation> LoadAsync(const std::string& name) {
        Scene& scene = Add(name);
        // Shared by the two callbacks: the first fills it from the file, the second empties it
        // into the scene. The building step does not touch `scene`.
        const auto root = std::make_shared<std::unique_ptr<GameObject>>();
        scene.m_load = Service<Loader>().Start([root, name](AssetStore& store) { *root = BuildScene(store, name); },
                                               [this, root, &scene] { Open(scene, std::move(*root)); });
        scene.m_load->Completed().Subscribe(scene, [this, &scene] {
            // Completed without a root means the load did not succeed. The entry is taken out so
            // that `Named` no longer finds it.
            if (!scene.IsLoaded()) {
                Remove(scene);
            }
        });
        return scene.m_load;
    }

    Ref<Scene> LoadNow(const std::string& name) {
        // Built before the scene is added, so that a faulty file throws without leaving an entry
        // in the list.
        std::unique_ptr<GameObject> root = BuildScene(Service<AssetStore>(), name);
        Scene& scene = Add(name);
        Open(scene, std::move(root));
        return scene;
    }

    std::shared_ptr<LoadOperation> UnloadAsync(const Ref<Scene>& scene) {
        // A load that is cancelled leaves the list at once, so that the scene can be asked for again.
        if (scene && !scene->IsLoaded()) {
            Remove(*scene);
        }
        // There is no background work; the removal waits for the finishing step. The reference is
        // tested again there, since the scene may be gone by then.
        return Service<Loader>().Start(nullptr, [this, scene] {
            if (scene) {
                Remove(*scene);
            }
        });
    }

    void UnloadAll() {
        // Going from the back leaves the lasting scene for the end, so the last hooks of the
        // others can still reach it.
        while (!m_scenes.empty()) {
            Remove(*m_scenes.back());
        }
    }

    const std::vector<std::unique_ptr<Scene>>& All() const { return m_scenes; }
    Scene& Lasting() const { return *m_scenes.at(0); }
    const Ref<Scene>& Active() const { return m_active; }
    void SetActive(const Ref<Scene>& scene) { m_active = scene; }

private:
    // The reference stays good when the vector grows, because the scenes themselves are held by
    // pointer.
    Scene& Add(std::string name) { return *m_scenes.emplace_back(std::make_unique<Scene>(std::move(name))); }

    void Open(Scene& scene, std::unique_ptr<GameObject> root) {
        // The order matters: the root makes the scene count as loaded, which `EnsureActive`
        // requires, and components that wake already find an active scene.
        scene.Fill(std::move(root));
        EnsureActive();
        scene.Wake();
    }

    void Remove(Scene& scene) {
        if (scene.IsLoaded()) {
            Service<Lifecycle>().DestroyScene(scene.m_root);
        } else {
            scene.m_load->Cancel();
        }
        // Looked up only now, because the hooks run above may have changed the list. Erasing frees
        // the scene, so `scene` must not be used after this.
        m_scenes.erase(std::ranges::find(m_scenes, &scene, &std::unique_ptr<Scene>::get));
        EnsureActive();
    }

    void EnsureActive() {
        // Stops at the first loaded scene and keeps an active one that is still there. With the
        // lasting scene, A loading and B loaded, B is chosen; the lasting scene is not a
        // candidate.
        for (size_t i = 1; !m_active && i < m_scenes.size(); ++i) {
            m_active = m_scenes[i]->IsLoaded() ? m_scenes[i].get() : nullptr;
        }
    }

    /// The first is the lasting scene.
    std::vector<std::unique_ptr<Scene>> m_scenes;
    Ref<Scene> m_active;
};

void Scene::Fill(std::unique_ptr<GameObject> root) {
    m_root = std::move(root);
    m_root->m_isSceneRoot = true;
    m_root->m_scene = this;
}

void Scene::Wake() {
    m_root->RefreshActivity();
}

namespace Scenes {

std::shared_ptr<LoadOperation> LoadAsync(std::string name) {
    return Service<SceneList>().LoadAsync(name);
}

Ref<Scene> LoadNow(std::string name) {
    // Other exceptions than `ContentError` pass through to the caller.
    try {
        return Service<SceneList>().LoadNow(name);
    } catch (const ContentError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

std::shared_ptr<LoadOperation> UnloadAsync(std::string_view name) {
    return Service<SceneList>().UnloadAsync(Named(name));
}

bool Exists(std::string_view name) {
    return Service<AssetStore>().Exists<SceneFile>("Scenes/" + std::string(name));
}

Ref<Scene> Named(std::string_view name) {
    const auto& scenes = Service<SceneList>().All();
    // Names need not be unique; the oldest scene of that name is found.
    const auto scene = std::ranges::find(scenes, name, &Scene::Name);
    return scene != scenes.end() ? scene->get() : nullptr;
}

Ref<Scene> Active() {
    return Service<SceneList>().Active();
}

bool SetActive(const Ref<Scene>& scene) {
    const bool isLoaded = scene && scene->IsLoaded();
    if (isLoaded) {
        Service<SceneList>().SetActive(scene);
    }
    return isLoaded;
}

void KeepForever(GameObject& object) {
    object.SetParent(Service<SceneList>().Lasting().Root());
}

Scene& ForNewObjects() {
    const SceneList& scenes = Service<SceneList>();
    return scenes.Active() ? *scenes.Active() : scenes.Lasting();
}

std::vector<GameObject*> Roots() {
    std::vector<GameObject*> roots;
    for (const std::unique_ptr<Scene>& scene : Service<SceneList>().All()) {
        // `Root` throws for a scene that is still loading.
        if (scene->IsLoaded()) {
            roots.push_back(&scene->Root());
        }
    }
    return roots;
}

Ref<GameObject> FindObject(std::string_view name) {
    GameObject* found = nullptr;
    for (GameObject* root : Roots()) {
        root->ForEachInTree([&](GameObject& object) {
            // The walk goes on after a match, so `!found` is what keeps the first one.
            if (!found && object.IsActiveInHierarchy() && object.Name() == name) {
                found = &object;
            }
        });
    }
    return found;
}

void UnloadAll() {
    Service<SceneList>().UnloadAll();
}

} // namespace Scenes

} // namespace Engine

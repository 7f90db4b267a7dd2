#pragma once

#include <list>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/prefab.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// Keeps prefabs loaded by id, each known by its root's component `T`. A subclass says at which address an id lies.
/// Its user owns it; loads that are pending when it is cleared or destroyed never arrive.
template <class T>
class ResourceDataLoader {
public:
    struct Data {
        int ID = 0;
        /// The component on the prefab itself: instantiate its object to use it.
        Ref<T> LoadData;
        std::shared_ptr<Engine::Prefab> Template;
    };

    ResourceDataLoader() = default;
    ResourceDataLoader(const ResourceDataLoader&) = delete;
    ResourceDataLoader& operator=(const ResourceDataLoader&) = delete;
    virtual ~ResourceDataLoader() = default;

    virtual bool IsLoading() const { return m_pendingLoads > 0; }

    /// Starts to load the ids that are not loaded. On the way it releases what is not asked for, but only until it has
    /// come across all that is; so an empty list changes nothing. A load that fails is logged and leaves no entry.
    virtual void Load(std::vector<int> ids) {
        if (ids.empty()) {
            return;
        }
        ReleaseUnwanted(ids);
        for (const int id : ids) {
            ++m_pendingLoads;
            Engine::Assets::LoadAsync<Engine::Prefab>(
                m_requests, CreateFilePath(id),
                [this, id](const std::shared_ptr<Engine::Prefab>& prefab) { Arrive(id, prefab); });
        }
    }

    virtual void Clear() {
        m_requests.EndActivities();
        m_pendingLoads = 0;
        m_dataList.clear();
        Engine::Assets::UnloadUnused();
    }

protected:
    virtual void OnDataRemoved(int /*id*/) {}
    virtual std::string CreateFilePath(int id) const = 0;
    virtual void OnLoadComplete(const Data& /*data*/) {}

    /// In the order in which the loads completed.
    const std::list<Data>& DataList() const { return m_dataList; }

private:
    /// Leaves in `ids` those that still have to be loaded.
    void ReleaseUnwanted(std::vector<int>& ids) {
        for (auto entry = m_dataList.begin(); entry != m_dataList.end() && !ids.empty();) {
            const int id = entry->ID;
            if (std::erase(ids, id) > 0) {
                ++entry;
            } else {
                entry = m_dataList.erase(entry);
                OnDataRemoved(id);
            }
        }
        Engine::Assets::UnloadUnused();
    }

    void Arrive(int id, const std::shared_ptr<Engine::Prefab>& prefab) {
        --m_pendingLoads;
        const Ref<T> component = prefab ? prefab->Root().GetComponent<T>() : nullptr;
        if (!component) {
            Log::Error("Voice failed to Load!! index = {0}", m_dataList.size());
            return;
        }
        m_dataList.push_back({id, component, prefab});
        OnLoadComplete(m_dataList.back());
    }

    Engine::Owner m_requests;
    int m_pendingLoads = 0;
    std::list<Data> m_dataList;
};

} // namespace Halvern

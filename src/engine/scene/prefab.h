#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Engine {

/// An object tree to make copies of: a prefab file, or a model. Its own objects are in no scene and never wake.
class Prefab : public Asset {
public:
    explicit Prefab(std::unique_ptr<GameObject> root) : m_root(std::move(root)) {}

    const GameObject& Root() const { return *m_root; }
    /// A copy under `parent`, or at the top of the active scene. If active it wakes inside the call.
    Ref<GameObject> Instantiate(Ref<GameObject> parent = nullptr) const {
        return m_root->Instantiate(std::move(parent));
    }

private:
    std::unique_ptr<GameObject> m_root;
};

} // namespace Engine

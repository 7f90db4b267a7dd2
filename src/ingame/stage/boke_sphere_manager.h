#pragma once

#include "engine/scene/prefab.h"
#include "ingame/stage/preloaded_assets.h"

namespace Halvern {

class CommandBokeSphere;
class CommandBokeSphereEnd;

/// Surrounds the player with a blurred picture of a place, and has the rig hide the real stage meanwhile. It shows one
/// sphere at a time. The scenario player owns it.
class BokeSphereManager : public Engine::Owner {
public:
    void LoadAll(const std::vector<int>& ids) { m_sphereTemplates.LoadAll(ids); }
    bool IsLoading() const { return m_sphereTemplates.IsLoading(); }

    /// A sphere that has not been loaded is logged, and changes nothing.
    void Play(const CommandBokeSphere& command);
    void End(const CommandBokeSphereEnd& /*command*/) { RemoveSphere(); }
    /// Gives the real stage back.
    void RemoveSphere();
    /// Also lets go of the templates.
    void Clear();

    /// Hangs the sphere, if there is one, at an offset from `parent`.
    void SetParentTransform(Ref<GameObject> parent, const Vector3& offset) const;

private:
    void DestroySphere();

    PreloadedAssets<Engine::Prefab> m_sphereTemplates{"Prefabs/{0}", "ボケ背景のロードに失敗しました!!"};
    Ref<GameObject> m_sphere;
};

} // namespace Halvern

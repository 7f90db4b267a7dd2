#pragma once

#include "engine/render/mesh_renderer.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// A character's alternative style: some meshes are taken off, and some blend shapes flip. On the character's root.
class AdvCharaStyleChange : public Engine::Component {
public:
    struct ChangeBlendShapes {
        void Describe(Engine::Fields& fields);

        Ref<Engine::SkinnedMeshRenderer> skinnedMesh;
        int blendShapeId = 0;
        /// The shape is on in the alternative style, and not in the normal one.
        bool reverse = false;
    };

    void Describe(Engine::Fields& fields) override;
    void CharaStyleChange(bool style);

private:
    void LateUpdate() override;
    void WriteBlendShapes() const;

    std::vector<ChangeBlendShapes> ChangeParams;
    std::vector<Ref<Engine::SkinnedMeshRenderer>> SwitchSkinnedMeshs;
    bool isChangeStyle = false;
};

/// Notes whether the renderer on its object is in view, and lists what its character may switch off while it is not.
class AdvCharaOffCameraDisabler : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsVisible() const { return m_isVisible; }
    void SetEnables(bool isEnabled) const;
    void SetActive(bool /*isActive*/) const {}

private:
    void Start() override;

    std::vector<Ref<GameObject>> m_diableObjectTargets;
    std::vector<Ref<Engine::Component>> m_disableComponetTargets;
    bool m_isVisible = true;
};

} // namespace Halvern

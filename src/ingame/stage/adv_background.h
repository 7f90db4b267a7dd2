#pragma once

#include <optional>

#include "audio/music/audio_source_fader.h"
#include "characters/adv_chara_texture.h"
#include "characters/props/prop_defines.h"
#include "foundation/engine_types.h"

namespace Engine {
class AudioSource;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Halvern {

class BaseProp;
class BaseScenePropController;
class DynamicScenePropController;
class StaticScenePropController;

/// The root of a stage, through which commands reach its props, its ambient sound and its environment.
///
/// It is active only while its scene is the current one. It first runs before anything on or under it, so a stage that
/// has only been preloaded stays dormant.
class AdvBackground : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    int ExecutionOrder() const override { return -100; }

    /// Empty on a stage without them.
    const Ref<StaticScenePropController>& StaticProps() const { return m_propsStatic; }
    const Ref<DynamicScenePropController>& DynamicProps() const { return m_propsDynamic; }
    void SetStaticProps(Ref<StaticScenePropController> props) { m_propsStatic = std::move(props); }
    void SetDynamicProps(Ref<DynamicScenePropController> props) { m_propsDynamic = std::move(props); }
    Ref<BaseScenePropController> GetPropControllerByType(PropDefines::PropType type) const;
    /// Whether the stage has any prop of that kind; never for a kind that is neither static nor dynamic.
    bool HasProps(PropDefines::PropType type) const;
    /// The prop of that index in the controller of that kind, which for any kind but static is the dynamic one; empty
    /// where the stage has no such controller, and where the controller has no such prop (which it logs).
    Ref<BaseProp> GetProp(PropDefines::PropType type, int index) const;
    bool HasStaticProps() const { return HasProps(PropDefines::PropType::Static); }
    bool HasDynamicProps() const { return HasProps(PropDefines::PropType::Dynamic); }
    /// Makes the props that are always shown, and those listed.
    void ProcessPreloadProps(PropDefines::PropType type, const std::vector<int>& indexes) const;

    /// The fader of the ambient sound; null without one, and before the first run.
    AudioSourceFader* Audio() { return m_audio ? &*m_audio : nullptr; }
    bool HasAudioSource() const { return m_audio.has_value(); }

    /// How characters are lit here.
    const AdvCharaTextureSettings& CharaTextureSettings() const { return m_charaTexture; }

    /// Logs and changes nothing without such a shape.
    void SetBlendShape(int index, float weight) const;
    void ResetAll() const { SetBlendShape(0, 0.0f); }
    /// Shows or hides the environment.
    void SetActive(bool isActive) const;

    /// Puts the props back, and stops the ambient sound.
    void ClearScenarioRelations();
    static Stream<> UpdateObserbable();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSceneChanged(const Ref<Engine::Scene>& current) const;

    Ref<Engine::SkinnedMeshRenderer> m_skinnedMesh;
    Ref<Engine::AudioSource> m_ambientSource;
    Ref<GameObject> m_background;
    Ref<StaticScenePropController> m_propsStatic;
    Ref<DynamicScenePropController> m_propsDynamic;
    bool m_overrideBoundary = false;
    float m_boundaryRadius = 2.0f;
    bool m_forceSetClearColor = false;
    Color m_clearColor = Colors::BLACK;
    AdvCharaTextureSettings m_charaTexture;
    std::optional<AudioSourceFader> m_audio;
};

} // namespace Halvern

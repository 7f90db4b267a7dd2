/*
 * Ties a stage to scene transitions: at start and after each completed transition, the root object
 * is switched on or off by comparing the current scene with its own. Prop requests go to one of
 * two controllers picked by kind, and the batch operations ask HasProps first because a stage may
 * lack either. The ambient fader exists only once Start has run on a stage with an ambient source,
 * and is then stepped by the update stream.
 */
#include "ingame/stage/adv_background.h"

#include "characters/props/scene_prop_controller.h"
#include "core/app/transition_manager.h"
#include "core/platform/play_area_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/game_logic.h"

namespace Halvern {
namespace {

using PropType = PropDefines::PropType;

// The kinds that HasProps accepts and that both cleanup loops walk. A kind left out here counts as
// having no props and is never cleaned up.
constexpr std::array PROP_TYPES{PropType::Static, PropType::Dynamic};

} // namespace

ENGINE_COMPONENT(AdvBackground);

void AdvBackground::Describe(Engine::Fields& fields) {
    fields("m_skinnedMesh", m_skinnedMesh)("m_ambientSource", m_ambientSource)("m_background", m_background);
    fields("m_propsStatic", m_propsStatic)("m_propsDynamic", m_propsDynamic);
    fields("m_overrideBoundary", m_overrideBoundary)("m_boundaryRadius", m_boundaryRadius);
    fields("m_forceSetClearColor", m_forceSetClearColor)("m_clearColor", m_clearColor);
    fields("m_charaTexture", m_charaTexture);
}

// Every kind but Static gets the dynamic controller, so a caller that must refuse other kinds has
// to ask HasProps before this.
Ref<BaseScenePropController> AdvBackground::GetPropControllerByType(PropType type) const {
    if (type == PropType::Static) {
        return m_propsStatic;
    }
    return m_propsDynamic;
}

void AdvBackground::ProcessPreloadProps(PropType type, const std::vector<int>& indexes) const {
    if (HasProps(type)) {
        GetPropControllerByType(type)->MakeInstancePropByList(indexes);
    }
}

void AdvBackground::SetBlendShape(int index, float weight) const {
    if (!m_skinnedMesh) {
        Log::Info("There is no Skinned Mesh Rendere! index = {0}, weight = {1}", index, weight);
    } else if (index < 0 || index >= m_skinnedMesh->BlendShapeCount()) {
        // A mesh with 3 shapes takes indexes 0 to 2. ResetAll asks for index 0, so on a mesh
        // without shapes it ends here.
        Log::Error("The stage has no blend shape {0}.", index);
    } else {
        m_skinnedMesh->SetBlendShapeWeight(index, weight);
    }
}

void AdvBackground::SetActive(bool isActive) const {
    (m_background ? *m_background : Object()).SetActive(isActive);
}

void AdvBackground::ClearScenarioRelations() {
    for (const PropType type : PROP_TYPES) {
        if (HasProps(type)) {
            GetPropControllerByType(type)->ResetInstancedProps();
        }
    }
    if (m_audio) {
        m_audio->Stop();
    }
}

Stream<> AdvBackground::UpdateObserbable() {
    return GameLogic::Instance()->UpdateObservable();
}

void AdvBackground::Start() {
    if (m_forceSetClearColor) {
        PlayAreaManager::Instance()->SetClearColor(m_clearColor);
    }
    if (m_ambientSource) {
        m_audio.emplace(m_ambientSource);
        // Subscribed only after the fader has been filled, and nothing empties it later, so the
        // callback can use it unchecked.
        UpdateObserbable().Subscribe(*this, [this] { m_audio->Update(Engine::Time::Delta()); });
    }
    const TransitionManager& transitions = *TransitionManager::Instance();
    // Applied at once instead of waiting for the next transition: a stage loaded beside the
    // current scene switches itself off here.
    OnSceneChanged(transitions.CurrentScene());
    transitions.OnCompleteTransition().Subscribe(
        *this, [this](const Ref<Engine::Scene>& current) { OnSceneChanged(current); });
}

void AdvBackground::OnDestroy() {
    // A prop may hang on a character or on the player, where the scene's end would not reach it.
    for (const PropType type : PROP_TYPES) {
        if (HasProps(type)) {
            GetPropControllerByType(type)->ClearAllProps();
        }
    }
}

bool AdvBackground::HasProps(PropType type) const {
    // Without this test an unknown kind would be answered with the count of the dynamic
    // controller.
    if (std::ranges::count(PROP_TYPES, type) == 0) {
        return false;
    }
    const Ref<BaseScenePropController> controller = GetPropControllerByType(type);
    return controller && controller->PropCount() > 0;
}

Ref<BaseProp> AdvBackground::GetProp(PropType type, int index) const {
    const Ref<BaseScenePropController> controller = GetPropControllerByType(type);
    return controller ? controller->GetPropByIndex(index) : nullptr;
}

void AdvBackground::OnSceneChanged(const Ref<Engine::Scene>& current) const {
    const bool isCurrent = current == Object().OwningScene();
    Object().SetActive(isCurrent);
    if (isCurrent && m_overrideBoundary) {
        PlayAreaManager::Instance()->SetBoundaryRange(m_boundaryRadius);
    }
}

} // namespace Halvern

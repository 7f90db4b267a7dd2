#include "engine/render/environment.h"

#include "engine/base/services.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

struct Environments {
    std::vector<Ref<Environment>> woken;
    /// For the active scene when it has none.
    Atmosphere standIn;
    // The scene that `standIn` was last reset for.
    Ref<Scene> standInScene;
};

} // namespace

ENGINE_COMPONENT(Environment);

Atmosphere& Environment::Current() {
    auto& environments = Service<Environments>();
    const Ref<Scene> active = Scenes::Active();
    if (environments.standInScene != active) {
        environments.standInScene = active;
        environments.standIn = {};
    }
    // Nothing else takes entries out, and the loop below dereferences those that remain.
    std::erase(environments.woken, nullptr);
    for (const Ref<Environment>& environment : environments.woken) {
        if (active && environment->Object().OwningScene() == active) {
            return environment->m_atmosphere;
        }
    }
    return environments.standIn;
}

void Environment::Describe(Fields& fields) {
    Fog& fog = m_atmosphere.fog;
    fields("m_lightAngles", m_atmosphere.lightAngles)("m_lightColor", m_atmosphere.lightColor);
    fields("m_ambientColor", m_atmosphere.ambientColor);
    fields("m_fog", fog.enabled)("m_fogColor", fog.color)("m_fogStart", fog.start)("m_fogEnd", fog.end);
}

void Environment::Awake() {
    Service<Environments>().woken.emplace_back(this);
}

} // namespace Engine

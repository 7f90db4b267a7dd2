/*
 * Shows a glow for a limited time: the alpha rises to one, holds and falls back to zero, and the
 * renderers are enabled just for that span.
 */
#include "characters/avatar/avater_vanish_effect.h"

namespace Halvern {

ENGINE_COMPONENT(AvaterVanishEffect);

void AvaterVanishEffect::Describe(Engine::Fields& fields) {
    fields("_defaultFadeTime", _defaultFadeTime)("_defaultRemainTime", _defaultRemainTime);
}

void AvaterVanishEffect::Awake() {
    m_materials.TakeFrom(Object());
    m_materials.SetAlpha(0.0f);
    m_materials.SetRenderersEnabled(false);
}

void AvaterVanishEffect::StartVanishEffect() {
    // Drops a routine still under way, so that two never drive the same alpha.
    _dispoceEffect.Dispose();
    _dispoceEffect = Engine::StartRoutine(*this, RoutineEffect());
}

Routine AvaterVanishEffect::RoutineEffect() {
    m_materials.SetAlpha(0.0f);
    m_materials.SetRenderersEnabled(true);
    co_await m_materials.Fade(1.0f, _defaultFadeTime);
    co_await Engine::WaitSeconds(_defaultRemainTime);
    co_await m_materials.Fade(0.0f, _defaultFadeTime);
    m_materials.SetRenderersEnabled(false);
}

} // namespace Halvern

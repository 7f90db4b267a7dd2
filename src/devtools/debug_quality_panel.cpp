/*
 * Connects two quality panels to the engine: each reads its present value from Engine::Quality
 * and, when a toggle is chosen, writes back the entry of m_values at that toggle's index.
 */
#include "devtools/debug_quality_panel.h"

#include "engine/render/quality.h"

namespace Halvern {

ENGINE_COMPONENT(DebugUIMSAA);
ENGINE_COMPONENT(DebugUIResolution);

void DebugUIMSAA::Describe(Engine::Fields& fields) {
    DebugQualityPanel::Describe(fields);
    // The inherited m_values goes by a different field name in each class, here "m_msaaLevels" and
    // below "m_resolutions".
    fields("m_msaaLevels", m_values);
}

void DebugUIMSAA::OnSelectToggle(size_t index) {
    // `at` throws for an index past the end, so a bad index never reaches the setting.
    Log::Info("Selected MSAA Toggle! index = {0}, level = {1}", index, m_values.at(index));
    Engine::Quality::SetAntiAliasing(m_values.at(index));
}

int DebugUIMSAA::CurrentValue() const {
    return Engine::Quality::AntiAliasing();
}

void DebugUIResolution::Describe(Engine::Fields& fields) {
    DebugQualityPanel::Describe(fields);
    fields("m_resolutions", m_values);
}

void DebugUIResolution::OnSelectToggle(size_t index) {
    Log::Info("Selected Resolution Toggle! index = {0}, resolution = {1}", index, m_values.at(index));
    Engine::Quality::SetRenderScale(m_values.at(index));
}

float DebugUIResolution::CurrentValue() const {
    return Engine::Quality::RenderScale();
}

} // namespace Halvern

/*
 * Drives the enabled flag and colour of one graphic, which every access obtains through Graphic().
 * A fade switches it on in OnFade, recolours it from the tweener in UpdateColour and may switch it
 * off in OnFadeEnd.
 */
#include "foundation/ui_fader.h"

#include "engine/ui/graphic.h"

namespace Halvern {

ENGINE_COMPONENT(UIFader);

void UIFader::Describe(Engine::Fields& fields) {
    IFader::Describe(fields);
    fields("m_graphic", m_graphic);
}

Ref<Engine::Graphic> UIFader::Graphic() const {
    // Looked for on demand too, because a fader may be used before it wakes.
    return m_graphic ? m_graphic : GetComponent<Engine::Graphic>();
}

bool UIFader::IsFadeVisible() const {
    return Graphic()->IsEnabled();
}

float UIFader::Coverage() const {
    // A disabled graphic hides nothing, whatever alpha its colour still holds.
    return IsFadeVisible() ? Graphic()->GetColor().a : 0.0f;
}

void UIFader::SetColour(Color colour) {
    Graphic()->SetColor(colour);
    SetActive(colour.a > 0.0f);
}

void UIFader::SetActive(bool isActive) {
    Graphic()->SetEnabled(isActive);
}

void UIFader::ResetColour(Color start, Color end) {
    m_startColour = start;
    m_targetColour = end;
    SetColour(start);
}

void UIFader::OnInitialize() {
    m_graphic = Graphic();
}

void UIFader::OnFade() {
    SetActive(true);
    // Set directly rather than through SetColour, so that a transparent colour does not switch the
    // graphic off again.
    Graphic()->SetColor(IsFading() ? m_colourTweener.StartValue() : m_colourTweener.TargetValue());
}

void UIFader::OnFadeEnd() {
    if (m_isDeactivateOnEnd) {
        SetActive(false);
    }
}

void UIFader::UpdateColour() {
    Graphic()->SetColor(m_colourTweener.CurrentValue());
}

} // namespace Halvern

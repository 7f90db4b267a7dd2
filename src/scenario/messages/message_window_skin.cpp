/*
 * Collects alpha and colour changes behind one dirty flag, and writes them to the labels and
 * images when `UpdateAll` is called. Calling the two update methods directly writes at once but
 * leaves the flag set.
 */
#include "scenario/messages/message_window_skin.h"

namespace Halvern {
namespace {

constexpr int ALPHA_STEPS = 8;

} // namespace

ENGINE_COMPONENT(MessageWindowSkin);

// With 8 parts, 0.4 becomes 3.2, then 3, and returns 0.375. `parts` must not be 0.
float MessageWindowSkin::GetRisanAlpha(float alpha, int parts) {
    const auto steps = static_cast<float>(parts);
    return static_cast<float>(Engine::RoundToInt(alpha * steps)) / steps;
}

void MessageWindowSkin::Describe(Engine::Fields& fields) {
    fields("messageText", messageText)("skinImage", skinImage)("skinTexts", skinTexts);
    fields("m_plainGraphics", m_plainGraphics);
}

void MessageWindowSkin::SetMessageAlpha(float alpha) {
    const float stepped = Engine::Clamp01(GetRisanAlpha(alpha, ALPHA_STEPS));
    // Adds to the flag rather than replacing it, so an unchanged alpha can't cancel a colour
    // change still waiting to be written.
    _isSkinDirty |= stepped != _messageAlpha;
    _messageAlpha = stepped;
}

void MessageWindowSkin::SetSkinColor(const Color& color) {
    _skinColor = color;
    _isSkinDirty = true;
}

void MessageWindowSkin::ToggleSkinVisible(bool flag) {
    for (const auto& image : skinImage) {
        image->Object().SetActive(flag);
    }
    for (const auto& label : skinTexts) {
        label->Object().SetActive(flag);
    }
}

void MessageWindowSkin::UpdateAll() {
    if (std::exchange(_isSkinDirty, false)) {
        UpdateMessageColor();
        UpdateSkinColor();
    }
}

void MessageWindowSkin::UpdateMessageColor() {
    // Multiplies the stored colour, not the label's present one, so repeated updates don't
    // compound.
    messageText->SetColor(_messageColor.WithAlpha(_messageColor.a * _messageAlpha));
    for (const auto& graphic : m_plainGraphics) {
        graphic->SetColor(graphic->GetColor().WithAlpha(_messageAlpha));
    }
}

void MessageWindowSkin::UpdateSkinColor() {
    const Color color = _skinColor.WithAlpha(_skinColor.a * _messageAlpha);
    for (const auto& image : skinImage) {
        image->SetColor(color);
    }
    for (const auto& label : skinTexts) {
        label->SetColor(color);
    }
}

} // namespace Halvern

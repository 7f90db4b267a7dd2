#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// Colours a message window: its frame in the speaker's colour, and all its parts with the window's alpha. That alpha
/// moves in eighths, and the colours are written only when its window asks and something has changed.
class MessageWindowSkin : public Engine::Component {
public:
    /// `alpha` rounded to the nearest of `parts` steps, ties to even.
    static float GetRisanAlpha(float alpha, int parts);

    void Describe(Engine::Fields& fields) override;

    void SetMessageAlpha(float alpha);
    void SetSkinColor(const Color& color);
    void ToggleSkinVisible(bool flag);

    bool IsNeedUpdate() const { return _isSkinDirty; }
    void UpdateAll();
    void UpdateMessageColor();
    void UpdateSkinColor();

private:
    Ref<Engine::Label> messageText;
    /// Drawn in the skin's colour, and only for dialogue.
    std::vector<Ref<Engine::UIImage>> skinImage;
    std::vector<Ref<Engine::Label>> skinTexts;
    /// Keep their own colours and take only the alpha.
    std::vector<Ref<Engine::Graphic>> m_plainGraphics;

    bool _isSkinDirty = false;
    Color _messageColor = Colors::WHITE;
    float _messageAlpha = 1;
    Color _skinColor = Colors::WHITE;
};

} // namespace Halvern

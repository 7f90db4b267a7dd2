#pragma once

#include "engine/ui/ui_image.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// The sign on the screen that auto play is on. The message player switches it.
class MessageIndigaterComponents : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("_spriteAutoPlay", _spriteAutoPlay); }

    /// Whether indicators may show at all.
    void ToggleEnabled(bool isAllowed);
    void ToggleVisibleAutoPlay(bool isOn);
    void UpdateVisibility() { _spriteAutoPlay->SetEnabled(_visibleAll && _visibleAutoplay); }

private:
    Ref<Engine::UIImage> _spriteAutoPlay;
    bool _visibleAll = true;
    bool _visibleAutoplay = false;
};

} // namespace Halvern

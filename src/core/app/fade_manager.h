#pragma once

#include "foundation/singleton_component.h"
#include "foundation/ui_fader.h"

namespace Halvern {

/// Holds the three colour faders that cover the screen, and whose users drive them directly. It lives in a permanent
/// scene.
class FadeManager : public SingletonComponent<FadeManager> {
public:
    void Describe(Engine::Fields& fields) override;

    /// A short flash from black, which hides a jump of the view. Nothing while the menu fader is fading, nor while the
    /// scene fader covers the view.
    void FlashFade();

    /// Blacks out scene changes and the scenario's fades.
    Ref<UIFader> sceneFader;
    /// Dims what is behind a menu.
    Ref<UIFader> menuFader;
    /// Tints everything, menus included, for the play-area warning.
    Ref<UIFader> importantFader;
};

} // namespace Halvern

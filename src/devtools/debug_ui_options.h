#pragma once

#include "devtools/debug_widgets.h"
#include "engine/ui/button.h"

namespace Halvern {

/// The console's switches: overlays, super auto, language, time scale, and the ways out to other scenes.
class DebugUIOptions : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Goes through every language, offered or not.
    static void ToggleNextLanguage();
    /// The fourth press clears the achievements.
    void StatClearButtonPressed();
    static void ResetGame();
    /// From the title or from play; other scenes have their own way out.
    static void OpenSoundAudition();

private:
    static constexpr int PRESSES_TO_CLEAR = 4;

    void Start() override;
    void BindToggles() const;
    void BindButtons();
    void OnPressesLeft(int presses);

    Ref<Engine::Toggle> _toggleFps;
    Ref<Engine::Toggle> _toggleMemory;
    Ref<Engine::Toggle> _toggleLog;
    Ref<Engine::Toggle> _toggleGameStatus;
    Ref<Engine::Toggle> _toggleSuperAuto;
    Ref<Engine::Button> _buttonLanguage;
    Ref<Engine::Button> _buttonClearStatButton;
    Ref<Engine::Button> _buttonReset;
    Ref<Engine::Button> _buttonSoundAudition;
    Ref<Engine::Label> _labelLanguage;
    Ref<Engine::Label> _labelClearStatButton;
    /// The first sets the time scale to 1, the second to 2, and so on.
    std::vector<Ref<Engine::Button>> _timeScalesButton;
    Property<int> _clearPressedCount{PRESSES_TO_CLEAR};
};

} // namespace Halvern

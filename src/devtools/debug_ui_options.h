#pragma once

#include "devtools/debug_widgets.h"
#include "engine/assets/data_asset.h"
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

/// Offers the values of one quality setting, a toggle for each.
template <typename Toggle>
class DebugQualityPanel : public Engine::Component {
public:
    using Value = typename Toggle::Value;

    void Describe(Engine::Fields& fields) override {
        fields("_toggleTemplate", _toggleTemplate)("_toggleParent", _toggleParent)("_toggleGroup", _toggleGroup);
    }

    void MakeToggles() {
        for (size_t index = 0; index < m_values.size(); ++index) {
            Toggle& toggle = *ShowCopy(*_toggleTemplate, _toggleParent);
            toggle.Initialize(m_values[index], _toggleGroup, m_values[index] == CurrentValue());
            toggle.OnSelected().Subscribe(*this, [this, index] { OnSelectToggle(index); });
        }
    }
    virtual void OnSelectToggle(size_t index) = 0;

protected:
    virtual Value CurrentValue() const = 0;

    std::vector<Value> m_values;

private:
    void Start() override { MakeToggles(); }

    Ref<Toggle> _toggleTemplate;
    Ref<GameObject> _toggleParent;
    Ref<Engine::ToggleGroup> _toggleGroup;
};

class DebugUIMSAA : public DebugQualityPanel<DebugMSAASelectToggle> {
public:
    void Describe(Engine::Fields& fields) override;
    void OnSelectToggle(size_t index) override;

private:
    int CurrentValue() const override;
};

class DebugUIResolution : public DebugQualityPanel<DebugResolutionSelectToggle> {
public:
    void Describe(Engine::Fields& fields) override;
    void OnSelectToggle(size_t index) override;

private:
    float CurrentValue() const override;
};

/// A starting point that a developer can keep beside the content. The game itself does not read it.
class DebugSettings : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override {
        fields("ScenarioID", ScenarioID)("SkipDestinationIndex", SkipDestinationIndex);
    }

    int ScenarioID = 0;
    int SkipDestinationIndex = -1;
};

} // namespace Halvern

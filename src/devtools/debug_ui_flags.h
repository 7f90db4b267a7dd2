#pragma once

#include "devtools/debug_widgets.h"
#include "engine/ui/button.h"

namespace Halvern {

/// A toggle for each story flag, and buttons that set those of a whole route. Nothing is written before
/// `SaveSystemFile`.
class DebugUIFlags : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void MakeScenarioToggles();
    void MakeSubscribes();
    void RefreshToggles() const;
    static void OnSelectToggle(GameFlags flagName, bool flag);
    static void SaveSystemFile();

    void ToggleAll(bool flag) const;
    static void ToggleReadedAll(bool flag);
    /// Each sets what playing through the first route, the second, or the character chapters would have.
    void FlanEnableForR1() const;
    void FlanEnableForR2() const;
    void FlanEnableForSubChap() const;

private:
    void Start() override;
    void OnEnable() override { RefreshToggles(); }
    void FinishPreset(ScenarioListData::Categories readCategory, std::string_view logLine) const;

    Ref<SceneSelectToggle> _toggleTemplate;
    Ref<GameObject> _toggleParent;
    Ref<Engine::Button> _buttonAllOn;
    Ref<Engine::Button> _buttonAllOff;
    Ref<Engine::Button> _buttonReadedOn;
    Ref<Engine::Button> _buttonReadedOff;
    Ref<Engine::Button> _buttonR1On;
    Ref<Engine::Button> _buttonR2On;
    Ref<Engine::Button> _buttonSubOn;
    Ref<Engine::Button> _buttonSubmit;
    std::vector<Ref<SceneSelectToggle>> _toggles;
};

} // namespace Halvern

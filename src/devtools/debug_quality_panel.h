/*
 * Builds a row of toggles at start, one for each entry of m_values, and passes a selection on by
 * index. A derived class supplies the setting behind the row through CurrentValue and
 * OnSelectToggle, and names the list of values in its Describe.
 */
#pragma once

#include <vector>

#include "devtools/debug_widgets.h"

namespace Halvern {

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
            // The match is exact, also for floats: a present scale of 0.75 preselects only an
            // entry equal to 0.75, and with no equal entry this call switches no toggle on.
            toggle.Initialize(m_values[index], _toggleGroup, m_values[index] == CurrentValue());
            // OnSelected also reports a toggle that is already on, so the preselected one calls
            // OnSelectToggle at once with the value already in force.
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

} // namespace Halvern

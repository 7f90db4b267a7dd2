#pragma once

#include "data/story/scenario_list_data.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "foundation/engine_types.h"

/// The parts that the developer menus make from templates.
namespace Halvern {

/// An active copy of an inactive template.
template <typename T>
Ref<T> ShowCopy(const T& pattern, const Ref<GameObject>& parent) {
    const Ref<GameObject> copy = pattern.Object().Instantiate(parent);
    copy->SetActive(true);
    return copy->GetComponent<T>();
}

/// A toggle with its label.
class DebugToggle : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("_toggle", _toggle)("_label", _label); }

    /// Gives the present value, and then each change.
    Stream<bool> OnChangeToggle() const { return _toggle->OnValueChanged(); }
    /// Emits when it is, or is switched, on.
    Stream<bool> OnSelected() const { return OnChangeToggle().Filter(std::identity()); }

protected:
    Ref<Engine::Toggle> _toggle;
    Ref<Engine::Label> _label;
};

/// Stands for a story flag or a scenario. Neighbours share a hue.
class SceneSelectToggle : public DebugToggle {
public:
    void InitForFlag(GameFlags flag);
    void RefreshForFlag() const;
    /// A scenario that lacks a table cannot be chosen.
    void InitForScenario(const ScenarioListData::Info& info, const Ref<Engine::ToggleGroup>& group) const;
    void ToggleInterractable(bool flag) const { _toggle->SetInteractable(flag); }

private:
    GameFlags _flagId{};
};

/// One of several values of a setting.
template <typename T>
class DebugBaseSelectToggle : public DebugToggle {
public:
    using Value = T;

    void Initialize(T value, const Ref<Engine::ToggleGroup>& group, bool isSelected) {
        _toggle->SetGroup(group);
        if (isSelected) {
            _toggle->SetOn(true);
        }
        SetText(value);
        _label->SetColor(Colors::WHITE);
    }

protected:
    virtual void SetText(T value) = 0;
};

class DebugMSAASelectToggle : public DebugBaseSelectToggle<int> {
    void SetText(int level) override { _label->SetText(std::to_string(level)); }
};

class DebugResolutionSelectToggle : public DebugBaseSelectToggle<float> {
    void SetText(float scale) override { _label->SetText(Format("{0}", scale)); }
};

/// Holds the toggles of the scenarios whose ids share their thousands.
class DebugChapterPage : public Engine::Component {
public:
    void SetVisible(bool flag) const { Object().SetActive(flag); }

    int MajorCategoryInt = 0;
};

} // namespace Halvern

#pragma once

#include "engine/scene/prefab.h"
#include "engine/ui/label.h"
#include "ingame/menu/panels/sub_menu_config.h"
#include "ingame/menu/widgets/sound_button_floater.h"
#include "ingame/menu/widgets/toggle_button_set.h"

namespace Halvern {

/// A row of the settings: a label, and a choice of one among several buttons.
class BaseConfigPart : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("_labelComponent", _labelComponent); }

    /// Nothing without a label.
    void SetLabelText(std::string text) const;

    /// The player's choices.
    virtual Stream<int> ValuePointedObservable() const { return {}; }
    virtual int CurrentValueInt() const { return -1; }
    virtual void SetCurrentValueInt(int /*index*/) {}
    virtual void SetSoundableMenu(const Ref<ISoundableMenu>& /*sound*/) {}
    /// Empty when nothing is chosen.
    virtual Ref<Engine::Button> ChosenButton() const { return nullptr; }

private:
    Ref<Engine::Label> _labelComponent;
};

/// A row of options, which it makes as it wakes.
class ConfigBaseToggles : public BaseConfigPart {
public:
    struct ToggleParam {
        float Width = 16;
        std::shared_ptr<Engine::Sprite> SpriteNormal;
        std::shared_ptr<Engine::Sprite> SpriteSelected;
        /// The caption: a localization key, or else a text for every language.
        std::string Key;
        std::string Text;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;

    int ButtonNum() const { return static_cast<int>(_toggleParams.size()); }
    Ref<MenuButtonFloater> GetButton(int index) const { return _toggleButtonSet->GetButton(index); }
    const std::vector<Ref<MenuButtonFloater>>& GetAllButton() const { return _toggleButtonSet->GetAllButton(); }

    Stream<int> ValuePointedObservable() const override { return _toggleButtonSet->OnSelectToggle(); }
    int CurrentValueInt() const override { return _toggleButtonSet->CurrentValue(); }
    void SetCurrentValueInt(int index) override { _toggleButtonSet->SetToggle(index); }
    void SetSoundableMenu(const Ref<ISoundableMenu>& sound) override { _toggleButtonSet->SetSoundableMenu(sound); }
    Ref<Engine::Button> ChosenButton() const override;

private:
    void Awake() override;

    void AddOption(const ToggleParam& param);

    std::shared_ptr<Engine::Prefab> _buttonTemplate;
    Ref<ToggleButtonSet> _toggleButtonSet;
    std::vector<ToggleParam> _toggleParams;
};

class ConfigPartToggles : public ConfigBaseToggles {
public:
    void Describe(Engine::Fields& fields) override;
    SubMenuConfig::ConfigTypes ConfigType() const { return type; }

private:
    SubMenuConfig::ConfigTypes type{};
};

class ConfigPartDisplayToggles : public ConfigBaseToggles {
public:
    void Describe(Engine::Fields& fields) override;
    SubMenuConfig::DisplayTypes ConfigType() const { return type; }

private:
    SubMenuConfig::DisplayTypes type{};
};

/// A volume bar: a row of segments that are lit up to the chosen one. It makes them as it wakes.
class ConfigPartSoundButtons : public BaseConfigPart {
public:
    void Describe(Engine::Fields& fields) override;

    SubMenuConfig::SoundTypes ConfigType() const { return type; }
    int Count() const { return _count; }
    /// Empty when out of range.
    Ref<SoundButtonFloater> GetButton(int index) const;

    Stream<int> ValuePointedObservable() const override { return m_pointed; }
    int CurrentValueInt() const override { return _currentValue; }
    void SetCurrentValueInt(int index) override;
    void SetSoundableMenu(const Ref<ISoundableMenu>& sound) override { _soundableMenu = sound; }
    Ref<Engine::Button> ChosenButton() const override;

private:
    void Awake() override;

    void AddSoundButton();

    std::shared_ptr<Engine::Prefab> _buttonTemplate;
    Ref<GameObject> _parentTransform;
    SubMenuConfig::SoundTypes type{};
    int _count = 10;

    int _currentValue = 0;
    std::vector<Ref<SoundButtonFloater>> _buttonsList;
    Ref<ISoundableMenu> _soundableMenu;
    Subject<int> m_pointed;
};

} // namespace Halvern

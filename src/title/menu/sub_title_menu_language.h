#pragma once

#include "data/definitions/game_define.h"
#include "engine/scene/prefab.h"
#include "ingame/menu/sub_menu_base.h"

namespace Halvern {

/// The button of one language, disabled while that is the one in use.
class LanguageSelectButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const Ref<MenuButtonFloater>& Button() const { return _buttonComponent; }
    const Ref<Engine::Label>& Label() const { return _textComponent; }

    Languages targetLang = Languages::Japanese;

private:
    void Start() override;

    Ref<MenuButtonFloater> _buttonComponent;
    Ref<Engine::Label> _textComponent;
};

/// Offers each language under its own name. A choice takes effect at once, and is saved as the sub-menu closes or the
/// game ends.
class SubTitleMenuLanguage : public SubMenuBase {
public:
    static constexpr std::string_view KeyLanguage = "Language";

    static bool CheckAvailableLanguage(Languages language);
    static std::string GetLanguageString(Languages language);

    void Describe(Engine::Fields& fields) override;
    /// By language, with empty entries for those that are not offered.
    std::optional<Buttons> GetAllButtons() const override { return _menuButtonFloaters; }

private:
    void SubmenuStart() override;
    void OnOpenMenu() override;
    void OnCloseMenu() override;
    void Update() override;
    /// The game may end with the panel still open, which would otherwise drop the language chosen on it.
    void OnApplicationQuit() override;

    void SaveIfChanged();
    void MakeButton(Languages language);
    Routine SelectRoutine();
    /// Moves to the nearest language past `from` that can be chosen, if there is one, and answers the button reached.
    Ref<Engine::Button> MoveFrom(int from, int step);

    std::shared_ptr<Engine::Prefab> _buttonTemplate;
    Ref<GameObject> _targetAttach;
    Ref<Engine::Button> _dummyButton;

    bool _isConfigValueChanged = false;
    Stream<Languages> _obSelected;
    Buttons _menuButtonFloaters = Buttons(static_cast<size_t>(Languages::Max));
    int _currentLang = 0;
};

} // namespace Halvern

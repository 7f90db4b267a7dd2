/*
 * Builds a button from a template for each available language and turns clicks on them into the
 * configured language. SubmenuStart fills a list indexed by language value and merges the clicks
 * into one stream; its subscriber writes the choice to the config data, and the buttons, which
 * listen to that same value, enable or disable themselves. The up and down keys walk the list
 * through MoveFrom, and a flag set by a choice tells SaveIfChanged whether there is anything to
 * write.
 */
#include "title/menu/sub_title_menu_language.h"

#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "data/localize/localize_manager.h"
#include "engine/ui/label.h"
#include "ingame/menu/menu_platform.h"

namespace Halvern {

ENGINE_COMPONENT(LanguageSelectButton);
ENGINE_COMPONENT(SubTitleMenuLanguage);

void LanguageSelectButton::Describe(Engine::Fields& fields) {
    fields("_buttonComponent", _buttonComponent)("_textComponent", _textComponent);
}

void LanguageSelectButton::Start() {
    // The handler reads targetLang anew for each value instead of keeping a copy, so it follows
    // what MakeButton stored there.
    GameData::Instance()->ConfigData().Language.Subscribe(
        *this, [this](Languages configured) { _buttonComponent->ToggleEnabled(configured != targetLang); });
}

bool SubTitleMenuLanguage::CheckAvailableLanguage(Languages language) {
    return GameDefine::IsLanguageImplemented(language) && !PlayAreaManager::Instance()->IsLanguageProhibited(language);
}

std::string SubTitleMenuLanguage::GetLanguageString(Languages language) {
    return LocalizeManager::Instance()->GetLocalizeString(KeyLanguage, language);
}

void SubTitleMenuLanguage::Describe(Engine::Fields& fields) {
    SubMenuBase::Describe(fields);
    fields("_buttonTemplate", _buttonTemplate)("_targetAttach", _targetAttach)("_dummyButton", _dummyButton);
}

void SubTitleMenuLanguage::SubmenuStart() {
    if (!_buttonTemplate) {
        throw std::runtime_error(Format("{0} needs a button template.", *this));
    }
    for (int slot = 0; slot < std::ssize(_menuButtonFloaters); ++slot) {
        if (const auto language = static_cast<Languages>(slot); CheckAvailableLanguage(language)) {
            MakeButton(language);
        }
    }
    // Must come after the loop: MakeButton replaces _obSelected with a merged stream for each
    // button, so a subscription made earlier would miss the buttons added later.
    _obSelected = _obSelected.Share();
    _obSelected.Subscribe(*this, [this](Languages language) {
        GameData::Instance()->ConfigData().Language.SetValue(language);
        _isConfigValueChanged = true;
    });
}

void SubTitleMenuLanguage::MakeButton(Languages language) {
    LanguageSelectButton& button = *_buttonTemplate->Instantiate(_targetAttach)->GetComponent<LanguageSelectButton>();
    button.targetLang = language;
    button.Label()->SetText(GetLanguageString(language));
    button.Label()->SetLanguage(LocalizeManager::TextLanguageOf(language));

    const Ref<MenuButtonFloater>& floater = button.Button();
    _obSelected = _obSelected.Merge(floater->ClickObservable().Map([language] { return language; }));
    floater->ClickObservable().Subscribe(*this, [this] { PlaySe(&ISoundableMenu::PlaySeDecide); });
    floater->AcceptedForcusObservable().Subscribe(*this, [this] { PlaySe(&ISoundableMenu::PlaySeSelect); });
    _menuButtonFloaters[static_cast<size_t>(language)] = floater;
}

void SubTitleMenuLanguage::OnOpenMenu() {
    StartRoutine(*this, SelectRoutine());
}

Routine SubTitleMenuLanguage::SelectRoutine() {
    return MenuPlatform::Preselect(_dummyButton, [this] { return IsVisible() ? MoveFrom(-1, 1) : nullptr; });
}

void SubTitleMenuLanguage::OnCloseMenu() {
    SaveIfChanged();
}

void SubTitleMenuLanguage::OnApplicationQuit() {
    SaveIfChanged();
}

void SubTitleMenuLanguage::SaveIfChanged() {
    // The flag is cleared before the save, so closing the sub-menu and then quitting writes once.
    // With no choice made, SaveConfigData is not called at all.
    if (std::exchange(_isConfigValueChanged, false) && GameData::Instance()->SaveConfigData()) {
        Log::Info("Config Saved!");
    }
}

void SubTitleMenuLanguage::Update() {
    if (!IsVisible()) {
        return;
    }
    const bool isDown = MenuPlatform::WasPressed(MenuPlatform::Buttons::Down);
    if (isDown || MenuPlatform::WasPressed(MenuPlatform::Buttons::Up)) {
        MenuPlatform::Select(MoveFrom(_currentLang, isDown ? 1 : -1));
    }
}

// Skips empty entries and the configured language, whose button is disabled. From 2 with step 1,
// if 3 is empty and 4 is configured, it lands on 5. With nothing left in that direction
// _currentLang stays put, without wrapping, and its own entry is answered, or null if that is
// empty. A start of -1 with step 1 searches from the first entry.
Ref<Engine::Button> SubTitleMenuLanguage::MoveFrom(int from, int step) {
    for (int slot = from + step; slot >= 0 && slot < std::ssize(_menuButtonFloaters); slot += step) {
        if (_menuButtonFloaters[slot] && static_cast<Languages>(slot) != GameData::ConfiguredLanguage()) {
            _currentLang = slot;
            break;
        }
    }
    const Ref<MenuButtonFloater>& reached = _menuButtonFloaters[_currentLang];
    return reached ? reached->ButtonComponent() : nullptr;
}

} // namespace Halvern

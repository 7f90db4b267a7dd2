/*
 * Runs the three settings pages and keeps them in step with the stored config. Opening sets each
 * row from the config; a choice is stored in memory at once and marks the config as changed, and
 * closing or quitting saves it if so. Update turns key presses into moves between rows, options
 * and pages, with _currentType as the row index they share. A selection passes through a dummy
 * button while the page may still be moving, and a new one replaces the one before.
 */
#include "ingame/menu/panels/sub_menu_config.h"

#include "audio/sound_manager.h"
#include "data/game_data.h"
#include "data/localize/localize_manager.h"
#include "ingame/menu/menu_platform.h"
#include "ingame/menu/panels/config_options.h"
#include "ingame/menu/panels/config_parts.h"

namespace Halvern {
namespace {

// The values are compared with multiPage's page index, and TurnPage takes the first and last as
// its limits, so they must follow the order of the pages.
enum Page { OPTIONS_PAGE, DISPLAY_PAGE, SOUND_PAGE };

ConfigSave& Config() {
    return GameData::Instance()->ConfigData();
}

/// Music does not follow the options by itself, as the other sounds do.
void ApplyMusicVolume() {
    BgmPlayer& music = SoundManager::Bgm();
    music.Pause();
    // A music volume of 0.5 under a master volume of 0.8 plays at 0.4.
    music.SetVolume(Config().BgmVolume.Value() * Config().MasterVolume.Value());
    music.UnPause();
}

// Null for an index out of range, an empty entry or an inactive row. SelectRow relies on this to
// refuse a move.
template <typename Row>
Ref<BaseConfigPart> ActiveRow(const std::vector<Ref<Row>>& rows, int index) {
    const bool exists = index >= 0 && index < std::ssize(rows) && rows[index];
    return exists && rows[index]->Object().IsActiveSelf() ? rows[index] : nullptr;
}

} // namespace

ENGINE_COMPONENT(SubMenuConfig);

void SubMenuConfig::Describe(Engine::Fields& fields) {
    SubMenuBase::Describe(fields);
    fields("_configParts", _configParts)("_displayParts", _displayParts)("_soundParts", _soundParts);
    fields("multiPage", multiPage)("pageMoveDummyButton", pageMoveDummyButton)("_dummyGraphic", _dummyGraphic);
}

// The three lists hold different row types, each with its own enum for ConfigType, so the visitor
// is usually a generic lambda. Empty entries are skipped.
template <typename Visit>
void SubMenuConfig::ForEachRow(Visit visit) const {
    const auto visitAll = [&visit](const auto& rows) {
        for (const auto& row : rows) {
            if (row) {
                visit(*row);
            }
        }
    };
    visitAll(_configParts);
    visitAll(_displayParts);
    visitAll(_soundParts);
}

void SubMenuConfig::SubmenuStart() {
    _menuButtonFloaters = Object().GetComponentsInChildren<MenuButtonFloater>(Engine::Search::IncludeInactive);
    _soundButtonFloater = Object().GetComponentsInChildren<SoundButtonFloater>(Engine::Search::IncludeInactive);
    ToggleEnablePage(false);
    InitConfigStrings();
    ForEachRow([this](auto& row) {
        row.ValuePointedObservable().Subscribe(*this, [this, type = row.ConfigType()](int index) {
            ConfigOptions::Store(Config(), type, index);
            _isConfigValueChanged = true;
        });
    });
    // The volume is read back from the config, so the choice must have been stored by the
    // subscription above before this one runs. The master bar is included because it scales the
    // music too.
    for (const Ref<ConfigPartSoundButtons>& bar : _soundParts) {
        if (bar && (bar->ConfigType() == SoundTypes::Master || bar->ConfigType() == SoundTypes::BGM)) {
            bar->ValuePointedObservable().Subscribe(*this, [] { ApplyMusicVolume(); });
        }
    }
}

void SubMenuConfig::OnOpenMenu() {
    multiPage->InitContent(OPTIONS_PAGE);
    _currentType = 0;
    _isConfigValueChanged = false;
    // Enabling comes before the rows get their values, because it enables every button while the
    // chosen option is meant to end up disabled.
    ToggleEnablePage(true);
    ForEachRow([](auto& row) { row.SetCurrentValueInt(ConfigOptions::ShownIndex(Config(), row.ConfigType())); });
    // Fetched again at each opening, since the language may have changed after the labels were
    // first set.
    InitConfigStrings();
    PageMoveSelect(pageMoveDummyButton);
    m_opening = StartRoutine(*this, SelectRoutine());
}

void SubMenuConfig::OnCloseMenu() {
    // Both routines are stopped before the page is disabled, so neither can select a button on a
    // closed menu.
    m_opening.Dispose();
    selectRoutine.Dispose();
    ToggleEnablePage(false);
    SaveIfChanged();
    if (_dummyGraphic) {
        _dummyGraphic->SetEnabled(true);
    }
}

void SubMenuConfig::OnApplicationQuit() {
    SaveIfChanged();
}

void SubMenuConfig::SaveIfChanged() {
    // The flag is cleared as it is read, so closing the menu and then quitting saves once.
    if (std::exchange(_isConfigValueChanged, false) && GameData::Instance()->SaveConfigData()) {
        Log::Info("Config Saved!");
    }
}

void SubMenuConfig::OnSetSoundableMenu(const Ref<ISoundableMenu>& sound) {
    multiPage->SoundableMenu = sound;
    ForEachRow([&sound](BaseConfigPart& row) { row.SetSoundableMenu(sound); });
}

void SubMenuConfig::ToggleEnablePage(bool flag) const {
    multiPage->SetEnabled(flag);
    for (const Ref<MenuButtonFloater>& button : _menuButtonFloaters) {
        button->ToggleEnabled(flag);
    }
    for (const Ref<SoundButtonFloater>& segment : _soundButtonFloater) {
        segment->ButtonEnabled(flag);
    }
}

void SubMenuConfig::InitConfigStrings() const {
    ForEachRow([](const auto& row) {
        row.SetLabelText(LocalizeManager::Instance()->GetLocalizeString(Format("Config.{0}", row.ConfigType())));
    });
}

Routine SubMenuConfig::SelectRoutine() {
    // The row is worked out when the callback runs, not when the routine starts. The sound page
    // offers no button here.
    co_await MenuPlatform::Preselect(pageMoveDummyButton, [this] {
        const Ref<BaseConfigPart> row = multiPage->CurrentPageIndex() == SOUND_PAGE ? nullptr : RowAt(_currentType);
        return row ? row->ChosenButton() : nullptr;
    });
    if (_dummyGraphic) {
        _dummyGraphic->SetEnabled(false);
    }
}

// Key navigation

void SubMenuConfig::Update() {
    using MenuPlatform::InputCode;
    using MenuPlatform::WasPressed;
    using Key = MenuPlatform::Buttons;
    if (!IsVisible()) {
        return;
    }
    // One action is taken per frame: rows come before options, and options before pages. If Down
    // and Up are pressed together, Down wins.
    if (WasPressed(Key::Down) || WasPressed(Key::Up)) {
        SelectRow(_currentType + (WasPressed(Key::Down) ? 1 : -1));
    } else if (WasPressed(Key::Left) || WasPressed(Key::Right)) {
        SelectNeighbourOption(WasPressed(Key::Left));
    } else if (WasPressed(InputCode::R) || WasPressed(InputCode::L)) {
        TurnPage(WasPressed(InputCode::R) ? 1 : -1);
    }
}

Ref<BaseConfigPart> SubMenuConfig::RowAt(int index) const {
    switch (multiPage->CurrentPageIndex()) {
        case OPTIONS_PAGE: return ActiveRow(_configParts, index);
        case DISPLAY_PAGE: return ActiveRow(_displayParts, index);
        default: return ActiveRow(_soundParts, index);
    }
}

// Stays on the current row when the index has no active row, and selects it again. On row 0, Up
// asks for -1, so row 0 is kept.
void SubMenuConfig::SelectRow(int index) {
    if (RowAt(index)) {
        _currentType = index;
    }
    const Ref<BaseConfigPart> row = RowAt(_currentType);
    const Ref<Engine::Button> chosen = row ? row->ChosenButton() : nullptr;
    if (!chosen) {
        return;
    }
    // The chosen option is the disabled one, and would not otherwise show that the keys are on it.
    if (const Ref<MenuButtonFloater> option = chosen->GetComponent<MenuButtonFloater>()) {
        option->ToggleEnabledOnly(true);
    }
    PageMoveSelect(chosen);
}

// Starts from the row's current value, not from the button that has the focus. A sound bar is no
// ConfigBaseToggles, so Left and Right do nothing on it here.
void SubMenuConfig::SelectNeighbourOption(bool isLeft) const {
    const Ref<ConfigBaseToggles> row = RowAt(_currentType).As<ConfigBaseToggles>();
    if (const Ref<MenuButtonFloater> option = row ? row->GetButton(row->CurrentValueInt()) : nullptr) {
        MenuPlatform::Select(isLeft ? option->SelectOnLeft : option->SelectOnRight);
    }
}

void SubMenuConfig::TurnPage(int step) {
    const int page = multiPage->CurrentPageIndex() + step;
    // Pages do not wrap: from the sound page, 2 + 1 gives 3 and is refused before anything has
    // changed.
    if (page < OPTIONS_PAGE || page > SOUND_PAGE) {
        return;
    }
    EnableSelectSE = false;
    step < 0 ? multiPage->PagePrev() : multiPage->PageNext();
    // Reset separately, because SelectRow keeps the old index when the new page has no active row
    // 0. Both steps follow the page turn, since RowAt looks at the current page.
    _currentType = 0;
    SelectRow(0);
}

void SubMenuConfig::PageMoveSelect(const Ref<Engine::Button>& button) {
    // Without this, an earlier routine still waiting for the page could select its own button
    // after the new one.
    selectRoutine.Dispose();
    MenuPlatform::Select(pageMoveDummyButton);
    selectRoutine = StartRoutine(*this, multiPage->SelectWhenStill(button));
}

} // namespace Halvern

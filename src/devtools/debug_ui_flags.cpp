/*
 * Shows the game flags as toggles and changes them singly, all together or by preset. Toggles and
 * GameData are kept in step in both directions: a toggled change goes through OnSelectToggle to
 * GameData, while code that sets flags in bulk must call RefreshToggles afterwards to bring the
 * toggles up to date. Read marks live apart from the flags, in SystemSave. The submit button asks
 * GameData to save the system data.
 */
#include "devtools/debug_ui_flags.h"

#include "data/data_manager.h"
#include "data/game_data.h"

namespace Halvern {
namespace {

using enum GameFlags;
using Categories = ScenarioListData::Categories;

void Raise(std::initializer_list<GameFlags> flags) {
    for (const GameFlags flag : flags) {
        GameData::Instance()->SetFlag(flag, true);
    }
}

// Both ends are included, and the walk goes by number: whatever flag lies between first and last
// is set too, so a flag inserted between them in the enum joins the range.
void SetRange(GameFlags first, GameFlags last, bool value = true) {
    for (int flag = Engine::ToInt(first); flag <= Engine::ToInt(last); ++flag) {
        GameData::Instance()->SetFlag(static_cast<GameFlags>(flag), value);
    }
}

} // namespace

ENGINE_COMPONENT(DebugUIFlags);

void DebugUIFlags::Describe(Engine::Fields& fields) {
    fields("_toggleTemplate", _toggleTemplate)("_toggleParent", _toggleParent);
    fields("_buttonAllOn", _buttonAllOn)("_buttonAllOff", _buttonAllOff);
    fields("_buttonReadedOn", _buttonReadedOn)("_buttonReadedOff", _buttonReadedOff);
    fields("_buttonR1On", _buttonR1On)("_buttonR2On", _buttonR2On)("_buttonSubOn", _buttonSubOn);
    fields("_buttonSubmit", _buttonSubmit);
}

void DebugUIFlags::MakeScenarioToggles() {
    for (int number = 0; number < GAME_FLAG_COUNT; ++number) {
        const auto flag = static_cast<GameFlags>(number);
        SceneSelectToggle& toggle = *_toggles.emplace_back(ShowCopy(*_toggleTemplate, _toggleParent));
        toggle.InitForFlag(flag);
        // Subscribing delivers the toggle's present value at once. InitForFlag has already set it
        // from the flag, so that first call finds nothing to change.
        toggle.OnChangeToggle().Subscribe(*this, [flag](bool isOn) { OnSelectToggle(flag, isOn); });
    }
}

void DebugUIFlags::MakeSubscribes() {
    _buttonSubmit->OnClick().Subscribe(*this, SaveSystemFile);
    _buttonAllOn->OnClick().Subscribe(*this, [this] { ToggleAll(true); });
    _buttonAllOff->OnClick().Subscribe(*this, [this] { ToggleAll(false); });
    _buttonReadedOn->OnClick().Subscribe(*this, [] { ToggleReadedAll(true); });
    _buttonReadedOff->OnClick().Subscribe(*this, [] { ToggleReadedAll(false); });
    _buttonR1On->OnClick().Subscribe(*this, [this] { FlanEnableForR1(); });
    _buttonR2On->OnClick().Subscribe(*this, [this] { FlanEnableForR2(); });
    _buttonSubOn->OnClick().Subscribe(*this, [this] { FlanEnableForSubChap(); });
}

// OnEnable calls this as well; as long as no toggles have been made, the loop has nothing to do.
void DebugUIFlags::RefreshToggles() const {
    for (const Ref<SceneSelectToggle>& toggle : _toggles) {
        toggle->RefreshForFlag();
    }
}

void DebugUIFlags::OnSelectToggle(GameFlags flagName, bool flag) {
    // Refreshing a toggle can send its new state back here. By then GameData already holds that
    // value, so the comparison ends the round trip without a second write or a log line.
    if (GameData::Instance()->GetFlag(flagName) != flag) {
        Log::Info("DebugFlag: {0} = <b>{1}</b>", flagName, flag);
        GameData::Instance()->SetFlag(flagName, flag);
    }
}

void DebugUIFlags::SaveSystemFile() {
    if (GameData::Instance()->SaveSystemData()) {
        Log::Info("System File Saved!");
    }
}

void DebugUIFlags::ToggleAll(bool flag) const {
    // GameFlags{} is number 0. The upper end is GAME_FLAG_COUNT - 1 because SetRange includes it.
    SetRange(GameFlags{}, static_cast<GameFlags>(GAME_FLAG_COUNT - 1), flag);
    Log::Info("DebugFlag: ゲームフラグを全て <b>{0}</b> にしました", flag);
    RefreshToggles();
}

void DebugUIFlags::ToggleReadedAll(bool flag) {
    SystemSave& system = GameData::Instance()->SystemData();
    // The toggles show game flags, not read marks, so they need no refresh after this.
    flag ? system.MakeAllReaded() : system.ClearReadedFlag();
    Log::Info("DebugFlag: 既読フラグを全て <b>{0}</b> にしました", flag);
}

// The presets only raise flags and never lower one, so they add up: this one followed by
// FlanEnableForR2 leaves the flags of both routes set.
void DebugUIFlags::FlanEnableForR1() const {
    SetRange(Route1Chapter0, Route1Chapter7);
    SetRange(CompleteChapter1_0, CompleteChapter1_7);
    Raise({EndingNormal, SkipNoifyShowed});
    FinishPreset(Categories::RouteFirst, "DebugFlag: 1週目のフラグとED1を全て <b>True</b> にしました");
}

void DebugUIFlags::FlanEnableForR2() const {
    SetRange(Route2Chapter0, Route2Chapter9);
    // Raised by itself, so the preset does not depend on this flag's number following that of
    // Route2Chapter9.
    Raise({Route2Chapter10});
    SetRange(CompleteChapter2_0, CompleteChapter2_10);
    FinishPreset(Categories::RouteSecond, "DebugFlag: 2週目のフラグを全て <b>True</b> にしました");
}

void DebugUIFlags::FlanEnableForSubChap() const {
    // Listed one by one, so these flags may lie anywhere in the enum.
    Raise({ChapterIshmore, ChapterHarrode, ChapterDelphy, ChapterGalloway, ChapterEdravine, EndingAlternate,
           EndingIshmore, EndingHarrode, EndingDelphy, EndingGalloway, EndingEdravine});
    FinishPreset(Categories::Character, "DebugFlag: キャラクター章のフラグを全て <b>True</b> にしました");
}

void DebugUIFlags::Start() {
    MakeScenarioToggles();
    MakeSubscribes();
}

// The common end of the presets. It marks each scenario of the category as read and then refreshes
// the toggles, so a preset must have set its flags before calling it.
void DebugUIFlags::FinishPreset(Categories readCategory, std::string_view logLine) const {
    for (const ScenarioListData::Info& info : DataManager::Instance()->GeneralData().ScenarioList()) {
        if (info.Category == readCategory) {
            GameData::Instance()->SystemData().AddReadFlag_Debug(info.Index);
        }
    }
    Log::Info(logLine);
    RefreshToggles();
}

} // namespace Halvern

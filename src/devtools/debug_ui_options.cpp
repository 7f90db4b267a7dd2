/*
 * Connects the debug console's controls to the managers that they act on. Start makes the
 * subscriptions: the toggles take their state from DebugManager and then drive it, and the buttons
 * call the handlers. The language and the count of presses left are properties, so their handlers
 * only change the value. Subscribers to those properties update the labels and, once the count
 * reaches zero, start the clearing of achievements.
 */
#include "devtools/debug_ui_options.h"

#include "core/app/master_manager.h"
#include "core/app/transition_manager.h"
#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "devtools/debug_manager.h"
#include "engine/base/clock.h"

namespace Halvern {

ENGINE_COMPONENT(DebugUIOptions);

void DebugUIOptions::Describe(Engine::Fields& fields) {
    fields("_toggleFps", _toggleFps)("_toggleMemory", _toggleMemory)("_toggleLog", _toggleLog);
    fields("_toggleGameStatus", _toggleGameStatus)("_toggleSuperAuto", _toggleSuperAuto);
    fields("_buttonLanguage", _buttonLanguage)("_labelLanguage", _labelLanguage);
    fields("_buttonClearStatButton", _buttonClearStatButton)("_labelClearStatButton", _labelClearStatButton);
    fields("_buttonReset", _buttonReset)("_buttonSoundAudition", _buttonSoundAudition);
    fields("_timeScalesButton", _timeScalesButton);
}

void DebugUIOptions::ToggleNextLanguage() {
    Property<Languages>& language = GameData::Instance()->ConfigData().Language;
    // Steps by enum number. A value from Japanese up to, but not including, TraditionalChinese
    // moves on by one; TraditionalChinese itself, or a value outside that span, goes to Japanese.
    const bool hasNext = language.Value() >= Languages::Japanese && language.Value() < Languages::TraditionalChinese;
    language.SetValue(hasNext ? static_cast<Languages>(Engine::ToInt(language.Value()) + 1) : Languages::Japanese);
}

void DebugUIOptions::StatClearButtonPressed() {
    // Four presses take the count from 4 through 3, 2 and 1 to 0. The floor holds it at 0 if
    // another press comes before OnPressesLeft has restored it.
    _clearPressedCount.SetValue(std::max(_clearPressedCount.Value() - 1, 0));
}

void DebugUIOptions::ResetGame() {
    MasterManager::Instance()->ForceToTitle();
}

void DebugUIOptions::OpenSoundAudition() {
    MasterManager& master = *MasterManager::Instance();
    // Being in play or at the title is not enough: a busy master also refuses, and the console
    // then stays open.
    if (master.IsBusy() || !(master.IsInGame() || master.IsTitleScene())) {
        Log::Warning("The sound audition opens from the title, or from play.");
        return;
    }
    DebugManager::Instance()->ToggleVisibleConsole(false);
    master.ExitInGameWithFade(SceneDefine::SoundTune);
}

void DebugUIOptions::Start() {
    BindToggles();
    BindButtons();
    GameData::Instance()->ConfigData().Language.Subscribe(
        *this, [this](Languages language) { _labelLanguage->SetText(Engine::EnumName(language)); });
    _clearPressedCount.Subscribe(*this, [this](int presses) { OnPressesLeft(presses); });
}

void DebugUIOptions::BindToggles() const {
    DebugManager& debug = *DebugManager::Instance();
    const auto bind = [&](const Ref<Engine::Toggle>& toggle, bool isOn, auto set) {
        // The state is set before subscribing because a toggle hands its present value to a new
        // subscriber. The other way round, whatever state the toggle had before would be written
        // into DebugManager.
        toggle->SetOn(isOn);
        // `debug` refers to the manager itself, so the captured reference remains usable after
        // this function returns. `set` is a parameter of the lambda and has to be copied.
        toggle->OnValueChanged().Subscribe(*this, [&debug, set](bool flag) { (debug.*set)(flag); });
    };
    bind(_toggleFps, debug.IsVisibleFps(), &DebugManager::ToggleVisibleFps);
    bind(_toggleMemory, debug.IsVisibleMemory(), &DebugManager::ToggleVisibleMemory);
    bind(_toggleLog, debug.IsVisibleLog(), &DebugManager::ToggleVisibleLog);
    bind(_toggleGameStatus, debug.IsVisibleGameStatus(), &DebugManager::ToggleVisibleGameStatus);
    bind(_toggleSuperAuto, debug.IsSuperAutoMode(), &DebugManager::SetSuperAutoMode);
}

void DebugUIOptions::BindButtons() {
    _buttonLanguage->OnClick().Subscribe(*this, ToggleNextLanguage);
    _buttonReset->OnClick().Subscribe(*this, ResetGame);
    _buttonSoundAudition->OnClick().Subscribe(*this, OpenSoundAudition);
    _buttonClearStatButton->OnClick().Subscribe(*this, [this] { StatClearButtonPressed(); });
    float scale = 0.0f;
    for (const Ref<Engine::Button>& button : _timeScalesButton) {
        // The capture is evaluated once per button, while subscribing and not on the click, so
        // three buttons keep 1, 2 and 3.
        button->OnClick().Subscribe(*this, [own = ++scale] { Engine::Time::SetScale(own); });
    }
}

void DebugUIOptions::OnPressesLeft(int presses) {
    if (presses > 0) {
        _labelClearStatButton->SetText(Format("実績を消去: {0}", presses));
        return;
    }
    // At zero the label is left alone until the next frame, when the restored count comes back
    // through this method and shows 4 again. The delay also lets the present notification finish
    // before the property is changed once more.
    Engine::AfterFrames(*this, 1, [this] {
        _clearPressedCount.SetValue(PRESSES_TO_CLEAR);
        PlayAreaManager::Instance()->ClearAllAchievements();
    });
}

} // namespace Halvern

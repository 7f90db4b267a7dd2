/*
 * Turns rows into settings on the message player and on the positioner that places the windows.
 * Most commands set a state that stays until another row changes it, while the shake and the
 * fly-past are requests for a window still to come. Forced auto play also reaches the main menu,
 * and the height switch also reaches MainPosition, so those two change more than the windows.
 */
#include "commands/window_commands.h"

#include "ingame/menu/main_menu_manager.h"
#include "ingame/stage/game_window_positioner.h"
#include "ingame/stage/main_position.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {
namespace {

// There is no default case, so a compiler can warn when a mode is added without a text. A value
// outside the enum gets an empty text.
std::string_view ForceModeText(MessagePlayer::ForceModes mode) {
    using enum MessagePlayer::ForceModes;
    switch (mode) {
        case Freedom: return "強制を解除";
        case NoAuto: return "オート機能を禁止";
        case NoSkip: return "スキップ機能を禁止";
        case NoAutoSkip: return "オート機能とスキップ機能を禁止";
        case ForceAuto: return "強制オートモード";
    }
    return "";
}

} // namespace

HALVERN_COMMAND(CommandAutoWaitOverride);
HALVERN_COMMAND(CommandFixWindow);
HALVERN_COMMAND(CommandFixWindowEnd);
HALVERN_COMMAND(CommandShakeWindow);
HALVERN_COMMAND(CommandWindowThroughEffect);
HALVERN_COMMAND(CommandMessageForceMode);
HALVERN_COMMAND(CommandEnableTypingSound);
HALVERN_COMMAND(CommandProhibitMessageSound);
HALVERN_COMMAND(CommandProhibitHeightChange);

bool CommandAutoWaitOverride::PlayCommand(TimelinePlayer& player) {
    MessagePlayer& messages = player.MessageProcessor();
    messages.SetIsAutoWaitOverrided(Enabled);
    // Switching off clears the flag alone. A row with Enabled false and a Duration of 3.0 does not
    // pass the 3.0 on.
    if (Enabled) {
        messages.SetAutoWaitOverride(Duration);
        messages.SetMessageSpeedOverride(MessageSpeed);
    }
    return true;
}

std::string CommandAutoWaitOverride::CreateDescriptionText() const {
    return Enabled ? Format("オートモード待ち時間上書き: {0:F2} 秒, メッセージ速度 {1}", Duration, MessageSpeed)
                   : "オートモード待ち時間上書き: 元に戻す";
}

bool CommandFixWindow::PlayCommand(TimelinePlayer& /*player*/) {
    GameWindowPositioner& positioner = *MainPosition::WindowPositioner();
    // All four settings are written each time, so a second fix replaces the first completely, even
    // without an end between them. The pitch is passed on whether or not FixVertical is set.
    positioner.SetIsFixedToFront(true);
    positioner.SetFrontFixYaw(TargetFixYaw);
    positioner.SetIsFixVertical(FixVertical);
    positioner.SetFrontFixPitch(TargetFixPitch);
    return true;
}

std::string CommandFixWindow::CreateDescriptionText() const {
    return Format("<b>メッセージウィンドウ固定開始</b>: 角度[{0:0.00}] 縦追従無効[{1}]", TargetFixYaw, FixVertical);
}

void CommandFixWindow::Save(SequenceData::Param& data) const {
    // Whole numbers and floats are counted separately, and the order must match the constructor. A
    // fix with FixVertical true, yaw 30 and pitch -10 is saved as the ints 1 and the floats 30,
    // -10, and read back from flag 0, float 0 and float 1.
    RowWriter(data).Ints(FixVertical).Floats(TargetFixYaw, TargetFixPitch);
}

bool CommandFixWindowEnd::PlayCommand(TimelinePlayer& /*player*/) {
    GameWindowPositioner& positioner = *MainPosition::WindowPositioner();
    // Only the two switches are cleared. The yaw and pitch stay in the positioner until the next
    // CommandFixWindow overwrites them.
    positioner.SetIsFixedToFront(false);
    positioner.SetIsFixVertical(false);
    return true;
}

bool CommandShakeWindow::PlayCommand(TimelinePlayer& player) {
    player.MessageProcessor().ShakeNextWindow(Duration);
    return true;
}

bool CommandWindowThroughEffect::PlayCommand(TimelinePlayer& player) {
    player.MessageProcessor().EffectThroughNextWindow();
    return true;
}

bool CommandMessageForceMode::PlayCommand(TimelinePlayer& player) {
    player.MessageProcessor().ChangeForceMode(TargetMode);
    // Only forced auto play closes an open menu; the other modes leave it as it is.
    if (TargetMode == ForceModes::ForceAuto) {
        MainMenuManager::Instance()->CloseMenuIfOpen();
    }
    return true;
}

std::string CommandMessageForceMode::CreateDescriptionText() const {
    return Format("メッセージ強制モード -> {0}", ForceModeText(TargetMode));
}

bool CommandEnableTypingSound::PlayCommand(TimelinePlayer& player) {
    player.MessageProcessor().SetIsEmitSoundOnMessage(ToggleFlag);
    return true;
}

bool CommandProhibitMessageSound::PlayCommand(TimelinePlayer& player) {
    // The row says whether the sound is prohibited, but the setter asks whether it is played,
    // hence the negation. A flag of true passes false. The typing sound above needs none, since
    // its flag already means on.
    player.MessageProcessor().SetIsPlayPageSound(!ToggleFlag);
    return true;
}

bool CommandProhibitHeightChange::PlayCommand(TimelinePlayer& player) {
    // The message player and MainPosition each keep their own switch. Both must get the same
    // value, or the windows and the view would treat the height options differently.
    player.MessageProcessor().SetProhibitHeightChange(ToggleFlag);
    MainPosition::Instance()->SetProhibitHeightChange(ToggleFlag);
    return true;
}

} // namespace Halvern

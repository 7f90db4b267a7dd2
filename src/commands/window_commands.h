#pragma once

#include "commands/toggle_commands.h"
#include "scenario/messages/message_player.h"

/// Switches of the message windows. Each finishes at once, and holds until the scenario ends.
namespace Halvern {

/// Gives auto play a fixed wait and the windows a fixed typing speed, or takes those back.
class CommandAutoWaitOverride : public Command<CommandAutoWaitOverride, CommandTypes::CommandAutoWaitOverride> {
public:
    CommandAutoWaitOverride() = default;
    explicit CommandAutoWaitOverride(const CommandRow& row)
        : Enabled(row.Flag(0, false)), MessageSpeed(row.Int(1, 0)), Duration(row.Float(0, 0.0f)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override {
        RowWriter(data).Ints(Enabled, MessageSpeed).Floats(Duration);
    }

    bool Enabled = false;
    int MessageSpeed = 0;
    float Duration = 0.0f;
};

/// Stops the windows from following the player's view.
class CommandFixWindow : public Command<CommandFixWindow, CommandTypes::FixWindowStart> {
public:
    CommandFixWindow() = default;
    explicit CommandFixWindow(const CommandRow& row)
        : FixVertical(row.Flag(0, false)), TargetFixYaw(row.Float(0, 0.0f)), TargetFixPitch(row.Float(1, 0.0f)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    bool FixVertical = false;
    float TargetFixYaw = 0.0f;
    float TargetFixPitch = 0.0f;
};

class CommandFixWindowEnd : public Command<CommandFixWindowEnd, CommandTypes::FixWindowEnd> {
public:
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return "メッセージウィンドウ固定終了"; }
    void Save(SequenceData::Param&) const override {}
};

/// Shakes the window of the second line after it.
class CommandShakeWindow : public Command<CommandShakeWindow, CommandTypes::ShakeWindow> {
public:
    CommandShakeWindow() = default;
    explicit CommandShakeWindow(const CommandRow& row) : Duration(row.Float(0)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return "次のウィンドウをシェイクさせる"; }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Floats(Duration); }

    float Duration = 0.35f;
};

/// Makes the next line's window fly past the player.
class CommandWindowThroughEffect : public Command<CommandWindowThroughEffect, CommandTypes::WindowThroughEffect> {
public:
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return "次のウィンドウを突き抜けエフェクト"; }
    void Save(SequenceData::Param&) const override {}
};

/// Forbids auto play or skipping, or forces auto play.
class CommandMessageForceMode : public Command<CommandMessageForceMode, CommandTypes::MessageForceMode> {
public:
    using ForceModes = MessagePlayer::ForceModes;

    CommandMessageForceMode() = default;
    explicit CommandMessageForceMode(const CommandRow& row) : TargetMode(row.As(0, ForceModes::Freedom)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(TargetMode); }

    ForceModes TargetMode = ForceModes::Freedom;
};

class CommandEnableTypingSound
    : public Command<CommandEnableTypingSound, CommandTypes::EnableTypingSound, BaseCommandEnable> {
public:
    using Command::Command;

    bool PlayCommand(TimelinePlayer& player) override;
    std::string GetFlagText() const override { return ToggleFlag ? "鳴らす" : "鳴らさない"; }
    std::string CreateDescriptionText() const override {
        return "メッセージタイプライター音の切り替え: " + GetFlagText();
    }
};

/// Silences the sound of a page.
class CommandProhibitMessageSound
    : public Command<CommandProhibitMessageSound, CommandTypes::ProhibitMessageSound, BaseCommandProhibit> {
public:
    using Command::Command;

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override {
        return "メッセージ送りサウンド許可の切り替え: " + GetFlagText();
    }
};

/// Sets aside the player's height options, for the view and the windows alike.
class CommandProhibitHeightChange
    : public Command<CommandProhibitHeightChange, CommandTypes::ProhibitHeightChange, BaseCommandProhibit> {
public:
    using Command::Command;

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return "ユーザー高さ変更禁止の切り替え: " + GetFlagText(); }
};

} // namespace Halvern

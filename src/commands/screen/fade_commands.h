#pragma once

#include "scenario/engine/sequence_command.h"

namespace Halvern {

/// The values of a row that fades the screen from one colour to another.
class BaseCommandFade : public ISequenceCommand {
public:
    explicit BaseCommandFade(float duration) : Duration(duration) {}
    BaseCommandFade(const Color& startColour, const Color& endColour, float duration)
        : StartColour(startColour), EndColour(endColour), Duration(duration) {}

    void Save(SequenceData::Param& data) const override;

    Color StartColour;
    Color EndColour;
    /// In seconds.
    float Duration;
};

/// Fades the whole screen, and waits for that. The first fade of a scenario also readies its characters.
class CommandFadeIn : public Command<CommandFadeIn, CommandTypes::FadeIn, BaseCommandFade> {
public:
    CommandFadeIn() : Command(0.6f) {}
    explicit CommandFadeIn(const CommandRow& row);

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    bool IsDeactivateOnEnd = false;
};

/// Hides the stage behind the end colour, leaving the message windows visible.
class CommandFadeWithoutText : public Command<CommandFadeWithoutText, CommandTypes::FadeWithoutText, BaseCommandFade> {
public:
    CommandFadeWithoutText() : Command(0.2f) {}
    explicit CommandFadeWithoutText(const CommandRow& row);

    bool PlayCommand(TimelinePlayer& player) override;
    bool UpdateCommand(TimelinePlayer& player, float timeDelta) override;
    std::string CreateDescriptionText() const override { return "テキスト以外フェード開始"; }
};

/// Brings the stage back.
class CommandFadeWithoutTextEnd
    : public Command<CommandFadeWithoutTextEnd, CommandTypes::FadeWithoutTextEnd, CommandFadeWithoutText> {
public:
    using Command::Command;

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return "テキスト以外フェード終了"; }
};

} // namespace Halvern

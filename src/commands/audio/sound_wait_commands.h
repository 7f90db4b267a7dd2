#pragma once

#include "commands/wait_commands.h"

namespace Halvern {

/// Waits out the current bar of the layered music and some more. Passed at once without such music, or while skipping.
class CommandWaitBgmBar : public Command<CommandWaitBgmBar, CommandTypes::WaitBgmBar, BaseCommandTimedWait> {
public:
    CommandWaitBgmBar() = default;
    explicit CommandWaitBgmBar(const CommandRow& row) : WaitBars(row.Int(0)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return Format("BGMを {0} 小節待つ", WaitBars); }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(WaitBars); }

    int WaitBars = 1;
};

/// Waits until the music that is playing has ended, even while skipping. Music that nothing has told to stop is logged
/// and faded out, so the wait always ends.
class CommandWaitBgmEnd : public Command<CommandWaitBgmEnd, CommandTypes::WaitBgmEnd> {
public:
    bool PlayCommand(TimelinePlayer& player) override;
    bool UpdateCommand(TimelinePlayer& player, float timeDelta) override;
    std::string CreateDescriptionText() const override { return "BGMの終了を待つ"; }
    void Save(SequenceData::Param&) const override {}
};

/// Waits until no effect of the scenario sounds, even while skipping. Loops are not waited for.
class CommandWaitSE : public Command<CommandWaitSE, CommandTypes::WaitSE> {
public:
    bool PlayCommand(TimelinePlayer& player) override { return UpdateCommand(player, 0.0f); }
    bool UpdateCommand(TimelinePlayer& player, float timeDelta) override;
    std::string CreateDescriptionText() const override { return "効果音の終了を待つ"; }
    void Save(SequenceData::Param&) const override {}
};

} // namespace Halvern

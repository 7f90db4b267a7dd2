#pragma once

#include <optional>

#include "foundation/timer.h"
#include "scenario/engine/sequence_command.h"

namespace Halvern {

/// A wait whose length is known when it starts.
class BaseCommandTimedWait : public ISequenceCommand {
public:
    bool UpdateCommand(TimelinePlayer& player, float timeDelta) override;

protected:
    void StartTimer(float seconds) { m_waitTimer.emplace(seconds); }

private:
    std::optional<Timer> m_waitTimer;
};

/// Waits for some seconds, except in skip mode.
class CommandWaitTime : public Command<CommandWaitTime, CommandTypes::Wait, BaseCommandTimedWait> {
public:
    CommandWaitTime() = default;
    explicit CommandWaitTime(const CommandRow& row);

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return Format("{0:F2} 秒待つ", Duration); }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Floats(Duration); }

    float Duration = 0.5f;
};

/// Waits for a page as a line does, except in skip mode.
class CommandWaitInput : public Command<CommandWaitInput, CommandTypes::WaitInput> {
public:
    bool PlayCommand(TimelinePlayer& player) override;
    bool UpdateCommand(TimelinePlayer& player, float timeDelta) override;
    std::string CreateDescriptionText() const override { return "入力を待つ"; }
    void Save(SequenceData::Param&) const override {}
};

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

/// Waits for the stage's cut-scene to end or to signal. On a stage without one it stops the scenario.
class CommandWaitTimeline : public Command<CommandWaitTimeline, CommandTypes::WaitTimeline> {
public:
    bool PlayCommand(TimelinePlayer& player) override;
    bool UpdateCommand(TimelinePlayer& player, float timeDelta) override;
    std::string CreateDescriptionText() const override { return "カットシーンを待つ"; }
    void Save(SequenceData::Param&) const override {}

private:
    bool HasCutSceneFinished(const TimelinePlayer& player) const;
};

} // namespace Halvern

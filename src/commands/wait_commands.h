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

#pragma once

#include <memory>

#include "data/definitions/command_types.h"
#include "foundation/engine_types.h"
#include "scenario/engine/command_row.h"

namespace Halvern {

class TimelinePlayer;

/// One row of a scenario, ready to be played. Commands are shared: the scenario's list, message windows, the backlog
/// and the loaders may all hold one, also after its scenario has gone.
///
/// The player calls `PlayCommand`. A command that answers false waits: it gets `OnStart`, then `UpdateCommand` each
/// frame, and `OnEnd` once, however the wait ends. One that cannot run throws `CommandFailedException`.
class ISequenceCommand : public Engine::Owner, public std::enable_shared_from_this<ISequenceCommand> {
public:
    using Types = CommandTypes;

    /// What the loader must have ready before the scenario starts.
    ENGINE_NESTED_ENUM(PreloadTypes, None = -1, TextVoice, BgmSimple, BgmAdvanced, SoundEffect, AmbientEffect, FocusUp,
                       FlashBack, BokeSphere, PropStatic, PropDynamic, Avater, MemoryChara, StageScene, CpuGpuLevel,
                       MemoryModeStart, MAX);

    virtual std::string ToString() const { return Engine::EnumName(Type()); }
    virtual Types Type() const { return Types::Undefined; }
    virtual bool IsDeprecated() const { return false; }
    /// Plays even inside a false branch.
    virtual bool IsLogic() const { return false; }
    virtual bool PlayInHardSkip() const { return false; }
    virtual PreloadTypes PreloadType() const { return PreloadTypes::None; }
    virtual int PreloadIndex() const { return -1; }
    virtual std::shared_ptr<ISequenceCommand> Clone() const = 0;

    /// True when it has finished at once.
    virtual bool PlayCommand(TimelinePlayer& /*player*/) { return true; }
    virtual void OnStart(TimelinePlayer& /*player*/) {}
    virtual void OnEnd(TimelinePlayer& /*player*/) {}
    /// True when it has finished.
    virtual bool UpdateCommand(TimelinePlayer& /*player*/, float /*timeDelta*/) { return false; }

    /// For editing tools: one line about the command, and its values appended to an empty row.
    virtual std::string CreateDescriptionText() const = 0;
    virtual void Save(SequenceData::Param& data) const = 0;

    bool IsNeedPreload() const { return PreloadType() != PreloadTypes::None && PreloadIndex() != -1; }

    static int BoolToInt(bool value) { return value ? 1 : 0; }
    static bool IntToBool(int value) { return value != 0; }
    static int BoolListToInt(const std::vector<bool>& values);
    static std::vector<bool> IntToBoolList(int flags, int max);

    /// Logs a fault that does not stop the scenario, after the file and line of the row when it has them.
    void SayOops(std::string_view text) const;

    /// "file:line" of the row that it was made from; empty for one made by code.
    const std::string& Source() const { return m_source; }
    void SetSource(std::string source) { m_source = std::move(source); }

private:
    std::string m_source;
};

/// The base through which a class becomes the command of one row type:
/// `class CommandWaitTime : public Command<CommandWaitTime, CommandTypes::Wait>`.
template <typename Self, CommandTypes ROW_TYPE, typename Base = ISequenceCommand>
class Command : public Base {
public:
    static constexpr CommandTypes TYPE = ROW_TYPE;

    using Base::Base;

    CommandTypes Type() const override { return TYPE; }
    std::shared_ptr<ISequenceCommand> Clone() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
};

/// Which class each row type becomes.
namespace CommandFactory {

/// May answer null, to drop the row.
using Create = std::shared_ptr<ISequenceCommand> (*)(const CommandRow& row);

/// Answers true, so that it can initialise a constant.
bool Register(CommandTypes type, Create create);
/// Null for a type without a class.
Create Find(CommandTypes type);

template <typename T>
std::shared_ptr<ISequenceCommand> Construct(const CommandRow& row) {
    if constexpr (std::is_constructible_v<T, const CommandRow&>) {
        return std::make_shared<T>(row);
    } else {
        return std::make_shared<T>();
    }
}

} // namespace CommandFactory

} // namespace Halvern

/// Makes rows of the class's type convert to it, through its constructor from a `CommandRow` if it has one. Goes into
/// the class's .cpp file, inside the namespace.
#define HALVERN_COMMAND(Class) \
    static const bool IS_REGISTERED_##Class = CommandFactory::Register(Class::TYPE, CommandFactory::Construct<Class>)

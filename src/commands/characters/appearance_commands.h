#pragma once

#include "commands/characters/chara_command.h"

namespace Halvern {

/// Fades a list of characters in. The scenario goes on meanwhile. One who is missing or shown already is logged and
/// passed over.
class CommandCharaOn : public Command<CommandCharaOn, CommandTypes::CharaOn, ICharaCommand> {
public:
    CommandCharaOn() = default;
    explicit CommandCharaOn(const CommandRow& row);

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    virtual bool IsActivateChara() const { return true; }

    float FadeDuration = 0.3f;
    std::vector<CharaID> CharaList{CharaID::BELCOTE};

protected:
    virtual void SetCharaActive(TimelinePlayer& player, CharaID id, bool isActive) const;

private:
    /// The story characters of `CharaList`, as the registry had them when the row was read.
    std::vector<Ref<AdvChara>> m_charas;
};

/// Fades them out, and then hides them.
class CommandCharaOff : public Command<CommandCharaOff, CommandTypes::CharaOff, CommandCharaOn> {
public:
    using Command::Command;

    bool IsActivateChara() const override { return false; }
};

/// The same two for the figures of memory mode. A figure that is shown already fades in afresh.
class CommandMemoryCharaOn : public Command<CommandMemoryCharaOn, CommandTypes::MemoryCharaOn, CommandCharaOn> {
public:
    using Command::Command;

    PreloadTypes PreloadType() const override { return PreloadTypes::MemoryChara; }
    int PreloadIndex() const override { return CharaList.empty() ? -1 : Engine::ToInt(CharaList.front()); }

protected:
    void SetCharaActive(TimelinePlayer& player, CharaID id, bool isActive) const override;
};

class CommandMemoryCharaOff
    : public Command<CommandMemoryCharaOff, CommandTypes::MemoryCharaOff, CommandMemoryCharaOn> {
public:
    using Command::Command;

    bool IsActivateChara() const override { return false; }
};

} // namespace Halvern

#pragma once

#include "data/definitions/game_define.h"
#include "scenario/engine/sequence_command.h"

namespace Halvern {

class AdvChara;

/// A command that acts on one character, whose id is the first int of its row.
class ICharaCommand : public ISequenceCommand {
public:
    ICharaCommand() = default;
    explicit ICharaCommand(CharaID chara) : Chara(chara) {}

    CharaID Chara = CharaID::BELCOTE;
    /// Stored with the rows that show and hide characters; it changes nothing in play.
    bool IsMemoryMode = false;

protected:
    /// Empty, after saying so, when there is no such character.
    Ref<AdvChara> FindChara(CharaID id) const;
    void SayCharaIsMissing(CharaID id) const;
};

/// A character command that finishes at once. If the character is missing it says so, and the scenario goes on.
class BaseCommandOnChara : public ICharaCommand {
public:
    using ICharaCommand::ICharaCommand;

    bool PlayCommand(TimelinePlayer& player) override;

protected:
    virtual void PlayOn(AdvChara& chara, TimelinePlayer& player) = 0;
};

/// Tells the writer that a motion is to play while the screen is still black.
void WarnOfMotionBeforeFirstFade(CharaID chara);

} // namespace Halvern

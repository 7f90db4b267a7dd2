#pragma once

#include "data/definitions/game_define.h"
#include "data/tables/chara_tables.h"
#include "scenario/engine/sequence_command.h"

namespace Halvern {

class IChara;

/// One line of the story. Playing it opens a message window and waits for the page; the same object is the record of
/// the line that the windows, the voice player and the backlog read.
class CommandText : public Command<CommandText, CommandTypes::Text> {
public:
    CommandText() = default;
    CommandText(CharaID chara, std::string text, int textIndex, std::string voiceFile, int voiceIndex, bool is2DVoice);

    bool PlayCommand(TimelinePlayer& player) override;
    bool UpdateCommand(TimelinePlayer& player, float timeDelta) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    bool IsMonologue() const { return Chara == CharaID::BASE; }
    /// Empty for a monologue.
    std::string CharaFullName() const;
    /// The speaker's text style; null when the table has none.
    const Data_Character::Param* FindCharacterData() const;
    /// The speaker's figure in memory mode, else their character; empty for a monologue.
    Ref<IChara> FindCharacter() const;

    CharaID Chara = CharaID::BASE;
    /// The character behind the speaker's id, whatever their costume and whether or not their name is known yet.
    CharaID CharaType = CharaID::BASE;
    int TextIndex = 0;
    int VoiceIndex = -1;
    std::string Text;
    /// Empty for a line without a voice.
    std::string VoiceFile;
    /// Plays the voice flat even when the speaker is on stage.
    bool Is2DVoice = false;
    /// As of when it was last played.
    bool IsMemoryMode = false;

private:
    Ref<TimelinePlayer> m_player;
};

} // namespace Halvern

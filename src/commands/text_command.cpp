/*
 * Plays one line of the story by handing the command itself to the message player, then passes
 * input on while the line is up. Playing also stores the player and its mode, which the later
 * look-up of the speaker's figure depends on. Neither PlayCommand nor UpdateCommand returns true,
 * so a line is never ended by its own result.
 */
#include "commands/text_command.h"

#include "characters/characters_manager.h"
#include "characters/memory/memory_mode_manager.h"
#include "data/data_manager.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_player.h"

namespace Halvern {

CommandText::CommandText(CharaID chara, std::string text, int textIndex, std::string voiceFile, int voiceIndex,
                         bool is2DVoice)
    : Chara(chara),
      CharaType(GameDefine::GetOriginalCharaID(GameDefine::NamedCharaID(chara))),
      TextIndex(textIndex),
      VoiceIndex(voiceIndex),
      Text(std::move(text)),
      VoiceFile(std::move(voiceFile)),
      Is2DVoice(is2DVoice) {}

bool CommandText::PlayCommand(TimelinePlayer& player) {
    // Kept for FindCharacter, which gets no player of its own. It is set before IsMemoryMode can
    // turn true here, so the memory branch there finds a player.
    m_player = player;
    IsMemoryMode = player.IsMemoryMode();
    if (IsMemoryMode) {
        player.MemoryModeProcessor().SetTalkChara(Chara);
    }
    // The log receives this very object. shared_from_this needs the command to be owned by a
    // shared pointer already, so one built on the stack cannot be played.
    player.MessageProcessor().AddMessageLog(std::static_pointer_cast<CommandText>(shared_from_this()));
    return false;
}

bool CommandText::UpdateCommand(TimelinePlayer& player, float /*timeDelta*/) {
    player.UpdateMessageInput();
    return false;
}

std::string CommandText::CreateDescriptionText() const {
    return Format("{1} のメッセージテキスト (ID = {0})", TextIndex, Chara);
}

void CommandText::Save(SequenceData::Param& data) const {
    // Text and VoiceFile are left out: the row holds only their indexes, so a change to the
    // strings in memory is not saved.
    RowWriter(data).Ints(Chara, TextIndex, VoiceIndex, Is2DVoice);
}

std::string CommandText::CharaFullName() const {
    return IsMonologue() ? "" : DataManager::Instance()->CharaData().FindName(Chara);
}

const Data_Character::Param* CommandText::FindCharacterData() const {
    // Monologues and mod characters share the style stored under BASE. Other speakers are looked
    // up by their named id.
    const bool hasOwnStyle = !IsMonologue() && !GameDefine::IsModChara(Chara);
    return DataManager::Instance()->CharaTextData().FindDataByID(hasOwnStyle ? GameDefine::NamedCharaID(Chara)
                                                                             : CharaID::BASE);
}

Ref<IChara> CommandText::FindCharacter() const {
    if (IsMonologue()) {
        return nullptr;
    }
    if (IsMemoryMode) {
        return m_player->MemoryModeProcessor().FindCharaType(Chara);
    }
    return CharactersManager::Instance()->GetChara(Chara);
}

} // namespace Halvern

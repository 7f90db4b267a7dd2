#pragma once

#include <map>

#include "data/definitions/game_define.h"
#include "data/tables/scenario_tables.h"
#include "scenario/engine/sequence_command.h"

namespace Halvern {

class CommandSe2D;
class CommandText;
class ISoundCommand;

/// The scenario that is loaded: its commands, where play stands in them, and what they need preloaded. The player has
/// one and reuses it. Lists of things to preload are in order of first use, without repeats.
class TimelineDataReader {
public:
    using PreloadTypes = ISequenceCommand::PreloadTypes;
    using SoundCommands = std::vector<std::shared_ptr<ISoundCommand>>;

    /// Throws when a table is missing or a row cannot be read, and then holds no commands.
    void LoadScenrario(int id);
    /// Forgets the content, but not the scenario's id or the player's character.
    void Clear();

    /// Also tells the platform, whose camera follows the commands.
    void IncrementIndex();
    void ResetCurrentIndex() { CurrentIndex = _START_INDEX; }
    bool IsOverflowed() const { return CurrentIndex >= std::ssize(m_commandList); }
    const std::shared_ptr<ISequenceCommand>& CurrentCommand() const { return m_commandList.at(CurrentIndex); }

    const std::vector<std::shared_ptr<ISequenceCommand>>& CommandList() const { return m_commandList; }
    const std::vector<std::shared_ptr<CommandText>>& TextMessageList() const { return m_textMessageList; }
    /// Repeats included.
    const std::vector<std::shared_ptr<CommandSe2D>>& SeCommandList() const { return m_seCommandList; }
    /// The first that plays layered music, or null.
    const std::shared_ptr<ISoundCommand>& FirstBgmCommand() const { return m_firstBgm; }
    /// Carries over from the scenario before until a row sets it.
    CharaID PlayerChara() const { return m_playerChara; }

    std::vector<int> GetGeneralPreloadList(PreloadTypes kind) const;
    SoundCommands GetPreloadBgmAdvancedList() const { return SoundsOf(PreloadTypes::BgmAdvanced); }
    SoundCommands GetPreloadBgmSimpleList() const { return SoundsOf(PreloadTypes::BgmSimple); }
    SoundCommands GetPreloadSeList() const { return SoundsOf(PreloadTypes::SoundEffect); }
    SoundCommands GetPreloadAmbientList() const { return SoundsOf(PreloadTypes::AmbientEffect); }

    /// The scenario that was last asked for.
    int ScenarioID = 0;
    int CurrentIndex = _START_INDEX;
    /// Some scenario has been loaded.
    bool IsInitialized = false;
    bool HasMemoryMode = false;
    /// The first two speakers other than the player and the monologue.
    std::vector<CharaID> InitialTalkChara;

private:
    static constexpr int _START_INDEX = -1;

    void NoteLine(const std::shared_ptr<CommandText>& line);
    void FileForPreload(const std::shared_ptr<ISequenceCommand>& command);
    void FileSound(const std::shared_ptr<ISequenceCommand>& command);
    SoundCommands SoundsOf(PreloadTypes kind) const;

    SequenceTable m_sequenceTable;
    ScenarioTextTable m_scenarioTextTable;
    std::vector<std::shared_ptr<ISequenceCommand>> m_commandList;
    std::vector<std::shared_ptr<CommandText>> m_textMessageList;
    std::map<PreloadTypes, std::vector<int>> m_generalPreloadList;
    std::map<PreloadTypes, SoundCommands> m_soundPreloadList;
    CharaID m_playerChara = CharaID::BASE;
    std::vector<std::shared_ptr<CommandSe2D>> m_seCommandList;
    std::shared_ptr<ISoundCommand> m_firstBgm;
};

} // namespace Halvern

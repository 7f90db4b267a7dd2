#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/sound_command.h"
#include "data/definitions/game_define.h"

namespace Halvern {

class CommandText;

/// Readies the voices of one scenario. A line that will be heard from somewhere in the scene needs only its cue's name;
/// for any other the clip is loaded in the background. One that fails to load is logged and stays silent.
class VoiceLoader {
public:
    using Lines = std::vector<std::shared_ptr<CommandText>>;

    /// One recording, in the forms that its lines need. Owns its load.
    struct Data : Engine::Owner {
        AudioClipPtr Clip;
        std::string CueName;
        bool IsLoading = false;
    };

    /// Replaces what was loaded. `charaID` is the player's character.
    void Load(int scenarioID, const Lines& commandList, CharaID charaID, bool isMemoryMode);
    /// Null for a line that has no voice here. The order of asking does not matter.
    const Data* GetData(const CommandText& line) const;
    bool IsLoading() const;
    /// Also abandons the loads in flight.
    void Clear();

    /// The character under whom a speaker's voices are filed; all background speakers share one.
    static CharaID ConvertCharaID(CharaID speaker);
    static std::string CreateFilePath(CharaID speaker, std::string_view voiceFile);

private:
    /// By the address of the recording.
    std::map<std::string, Data> m_voices;
};

} // namespace Halvern

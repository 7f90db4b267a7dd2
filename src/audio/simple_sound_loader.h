#pragma once

#include <vector>

#include "audio/sound_command.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// Loads single clips in the background and keeps them by id from one scenario to the next. A clip that fails to load
/// is logged and left out.
class SimpleSoundLoader : public Engine::Owner {
public:
    /// Lets go of what the commands do not name, and loads what is not kept. An empty list changes nothing.
    ///
    /// The cache is walked in order, and the walk ends once every command has found its clip: entries further on are
    /// kept whether they are named or not. A command whose clip is not kept is loaded, once for each time it is named.
    void LoadAll(const SoundCommands& soundCommands);
    /// The first clip kept under that id; null unless loaded.
    AudioClipPtr FindAudio(int id) const;
    bool IsLoading() const { return !m_requests.empty(); }
    /// Also abandons the loads in flight.
    void Clear();

private:
    struct SoundData {
        int ID = 0;
        AudioClipPtr Clip;
    };
    void StartLoad(const std::shared_ptr<ISoundCommand>& command);
    void OnLoaded(int ticket, const std::shared_ptr<ISoundCommand>& command, AudioClipPtr clip);

    std::vector<SoundData> m_soundDataList;
    /// A ticket for each load in flight.
    std::vector<int> m_requests;
    int m_nextTicket = 0;
};

} // namespace Halvern

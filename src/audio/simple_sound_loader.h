#pragma once

#include <map>

#include "audio/sound_command.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// Loads single clips in the background and keeps them by id from one scenario to the next. A clip that fails to load
/// is logged and left out.
class SimpleSoundLoader {
public:
    /// Loads what the commands name and lets go of the rest. An empty list changes nothing.
    void LoadAll(const SoundCommands& soundCommands);
    /// Null unless loaded.
    AudioClipPtr FindAudio(int id) const;
    bool IsLoading() const;
    /// Also abandons the loads in flight.
    void Clear() { m_sounds.clear(); }

private:
    /// Owns its load.
    struct SoundData : Engine::Owner {
        AudioClipPtr Clip;
        bool IsLoading = true;
    };

    static void StartLoad(SoundData& sound, const std::shared_ptr<ISoundCommand>& command);

    std::map<int, SoundData> m_sounds;
};

} // namespace Halvern

/*
 * Walks the reader's sound-effect commands and fills each empty Clip by the command's ID; clips
 * already set are kept, so a repeated call only retries the gaps.
 */
#include "scenario/engine/sequence_pre_setupper.h"

#include "audio/sound_manager.h"
#include "commands/audio/sound_effect_commands.h"
#include "scenario/engine/timeline_data_reader.h"

namespace Halvern {

void SequencePreSetupper::PreloadAudioData() const {
    for (const std::shared_ptr<CommandSe2D>& command : m_dataReader.SeCommandList()) {
        if (!command->Clip) {
            command->Clip = SoundManager::SE().FindClip(command->ID);
        }
    }
}

} // namespace Halvern

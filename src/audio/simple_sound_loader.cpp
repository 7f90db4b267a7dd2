#include "audio/simple_sound_loader.h"

#include "audio/sound_options.h"
#include "engine/assets/assets.h"

namespace Halvern {

void SimpleSoundLoader::LoadAll(const SoundCommands& soundCommands) {
    if (soundCommands.empty()) {
        return;
    }
    std::erase_if(m_sounds, [&soundCommands](const auto& entry) {
        const bool hasFailed = !entry.second.IsLoading && !entry.second.Clip;
        return hasFailed || std::ranges::find(soundCommands, entry.first, &ISoundCommand::ID) == soundCommands.end();
    });
    Engine::Assets::UnloadUnused();

    for (const std::shared_ptr<ISoundCommand>& command : soundCommands) {
        if (const auto [entry, isNew] = m_sounds.try_emplace(command->ID); isNew) {
            StartLoad(entry->second, command);
        }
    }
}

AudioClipPtr SimpleSoundLoader::FindAudio(int id) const {
    const auto entry = m_sounds.find(id);
    return entry != m_sounds.end() ? entry->second.Clip : nullptr;
}

bool SimpleSoundLoader::IsLoading() const {
    return std::ranges::any_of(m_sounds, [](const auto& entry) { return entry.second.IsLoading; });
}

void SimpleSoundLoader::StartLoad(SoundData& sound, const std::shared_ptr<ISoundCommand>& command) {
    Engine::Assets::LoadAsync<Engine::AudioClip>(sound, command->GetFilePath(), [&sound, command](AudioClipPtr clip) {
        if (!clip) {
            Log::Error("Simple sound failed to Load!! ID = {0}, path = {1}, 演出ファイル = {2}", command->ID,
                       command->GetFilePath(), SoundOptions::RunningScenarioID());
        }
        sound.IsLoading = false;
        sound.Clip = command->Clip = std::move(clip);
    });
}

} // namespace Halvern

/*
 * Keeps a cache of clips by id, trims it against each new list of commands and loads the rest
 * asynchronously. Each load holds a ticket from its start until its callback, and loading counts
 * as finished once no ticket is left.
 */
#include "audio/simple_sound_loader.h"

#include "audio/sound_options.h"
#include "engine/assets/assets.h"

namespace Halvern {

void SimpleSoundLoader::LoadAll(const SoundCommands& soundCommands) {
    SoundCommands missing = soundCommands;
    for (auto entry = m_soundDataList.begin(); entry != m_soundDataList.end() && !missing.empty();) {
        // One kept clip strikes out every command with its id. With 1, 2 and 3 kept and only 2
        // asked for, 1 is dropped, 2 stays and ends the walk, and 3 is never looked at.
        const bool isNamed = std::erase_if(missing, [&entry](const auto& command) { return command->ID == entry->ID; });
        entry = isNamed ? std::next(entry) : m_soundDataList.erase(entry);
    }
    Engine::Assets::UnloadUnused();

    for (const std::shared_ptr<ISoundCommand>& command : missing) {
        StartLoad(command);
    }
}

AudioClipPtr SimpleSoundLoader::FindAudio(int id) const {
    const auto entry = std::ranges::find(m_soundDataList, id, &SoundData::ID);
    return entry != m_soundDataList.end() ? entry->Clip : nullptr;
}

void SimpleSoundLoader::Clear() {
    EndActivities();
    m_requests.clear();
    m_soundDataList.clear();
    Engine::Assets::UnloadUnused();
}

void SimpleSoundLoader::StartLoad(const std::shared_ptr<ISoundCommand>& command) {
    // Tickets, not ids, mark the loads, since the same id may be in flight twice.
    const int ticket = m_nextTicket++;
    m_requests.push_back(ticket);
    Engine::Assets::LoadAsync<Engine::AudioClip>(
        *this, command->GetFilePath(),
        [this, ticket, command](AudioClipPtr clip) { OnLoaded(ticket, command, std::move(clip)); });
}

void SimpleSoundLoader::OnLoaded(int ticket, const std::shared_ptr<ISoundCommand>& command, AudioClipPtr clip) {
    // Done before the clip is checked, so a failed load does not keep IsLoading true.
    std::erase(m_requests, ticket);
    if (!clip) {
        Log::Error("Simple sound failed to Load!! ID = {0}, path = {1}, 演出ファイル = {2}", command->ID,
                   command->GetFilePath(), SoundOptions::RunningScenarioID());
        return;
    }
    command->Clip = clip;
    m_soundDataList.push_back({.ID = command->ID, .Clip = std::move(clip)});
}

} // namespace Halvern

/*
 * Loads the general and character tables on waking, clears them on shutdown, and looks up what
 * belongs to a scenario by its id.
 */
#include "data/data_manager.h"

namespace Halvern {

ENGINE_COMPONENT(DataManager);

void DataManager::InitializeOnAwake() {
    m_generalData.Load();
    m_charaData.Load();
    m_charaTextData.Load();
}

void DataManager::Shutdown(bool isDestroyObject) {
    m_generalData.Clear();
    m_charaData.Clear();
    m_charaTextData.Clear();
    // Not loaded here, but whoever used it may have filled it.
    m_sequenceData.Clear();
    SingletonComponent::Shutdown(isDestroyObject);
}

// Goes from the scenario to its category and chapter number, then to the chapter that matches
// both. The result points into the tables, so it must not be kept past Shutdown.
const NewGameData::ChapterSetting* DataManager::GetChapterData(int sqid) const {
    const ScenarioListData::Info* info = m_generalData.FindScenarioInfo(sqid);
    if (!info) {
        return nullptr;
    }
    for (const NewGameData::ChapterSetting& chapter : m_generalData.NewGameLists().Chapters(info->Category)) {
        if (chapter.Category == info->Category && chapter.Index == info->ChapterNumber) {
            return &chapter;
        }
    }
    return nullptr;
}

std::shared_ptr<Engine::Sprite> DataManager::FindLoadingSprite(int sqid) const {
    // A negative id stands for no scenario and skips the lookup.
    const NewGameData::ChapterSetting* chapter = sqid < 0 ? nullptr : GetChapterData(sqid);
    return chapter ? chapter->SpriteLoadScreen : nullptr;
}

std::shared_ptr<Engine::Sprite> DataManager::FindSaveThumbnailSprite(int sqid) const {
    return sqid < 0 ? nullptr : m_generalData.GetScenarioInfo(sqid).SaveThumbnail;
}

} // namespace Halvern

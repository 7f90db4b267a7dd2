#pragma once

#include "data/story/general_data_controller.h"
#include "data/tables/chara_tables.h"
#include "data/tables/scenario_tables.h"
#include "foundation/singleton_component.h"

namespace Halvern {

/// The general tables, which it takes from the preload as it wakes. It lives in a permanent scene.
class DataManager : public SingletonComponent<DataManager> {
public:
    /// Ahead of the managers that read the tables as they wake.
    int ExecutionOrder() const override { return -90; }
    void Shutdown(bool isDestroyObject) override;

    const GeneralDataController& GeneralData() const { return m_generalData; }
    const CharaTable& CharaData() const { return m_charaData; }
    const CharaTextDataTable& CharaTextData() const { return m_charaTextData; }
    /// Free for tools: the scenario player has a table of its own.
    SequenceTable& SequenceData() { return m_sequenceData; }

    /// Each answers null when the scenario has no such thing.
    const NewGameData::ChapterSetting* GetChapterData(int sqid) const;
    std::shared_ptr<Engine::Sprite> FindLoadingSprite(int sqid) const;
    std::shared_ptr<Engine::Sprite> FindSaveThumbnailSprite(int sqid) const;

private:
    void InitializeOnAwake() override;

    GeneralDataController m_generalData;
    CharaTable m_charaData;
    CharaTextDataTable m_charaTextData;
    SequenceTable m_sequenceData;
};

} // namespace Halvern

#pragma once

#include <unordered_map>

#include "data/story/new_game_data.h"

namespace Halvern {

/// The story as a whole: the new-game data, and the scenario list by id. DataManager owns it. An asset that is missing
/// reads as an empty one.
class GeneralDataController {
public:
    using Info = ScenarioListData::Info;

    void Load();
    /// Logs a missing list, and every entry whose id an earlier one has; the earlier is kept.
    void MakeScenarioList();
    /// Forgets the scenario list.
    void Clear();

    const NewGameData& NewGameLists() const { return *m_newGameLists; }
    int GetNewGameSqid() const { return m_newGameLists->SqidNewGame; }

    /// In the order of the list.
    const std::vector<Info>& ScenarioList() const { return m_scenarioList; }
    /// Null for an id that is not listed.
    const Info* FindScenarioInfo(int id) const;
    /// For an id that is not listed, a blank entry that is never autosaved.
    const Info& GetScenarioInfo(int id) const;

private:
    std::shared_ptr<const NewGameData> m_newGameLists = std::make_shared<NewGameData>();
    std::vector<Info> m_scenarioList;
    std::unordered_map<int, size_t> m_positions;
    Info m_unlisted{.IgnoreFileSave = true};
};

} // namespace Halvern

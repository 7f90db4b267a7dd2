/*
 * Loads the two story assets and indexes the scenario list, so that an id is found through a hash
 * map instead of a search. The map holds positions in the vector, so the two must be filled and
 * cleared together.
 */
#include "data/story/general_data_controller.h"

#include "foundation/assets/addressable_preparer.h"

namespace Halvern {

void GeneralDataController::Load() {
    // The pointer is replaced only on success, so NewGameLists always has an object to refer to.
    if (auto loaded = AddressableUtil::LoadSync<NewGameData>(NewGameData::ADDRESS)) {
        m_newGameLists = std::move(loaded);
    }
    MakeScenarioList();
}

void GeneralDataController::MakeScenarioList() {
    // Emptied before loading, so a list that fails to load leaves no old entries behind.
    Clear();
    const auto list = AddressableUtil::LoadSync<ScenarioListData>(ScenarioListData::ADDRESS);
    if (!list) {
        Log::Error("OOPS: I cannot load scenario list!");
        return;
    }
    for (const Info& info : list->InfoList) {
        // The current size is the position that push_back fills next. A repeated id is not
        // inserted and not pushed, which keeps positions and entries in step.
        if (m_positions.emplace(info.Index, m_scenarioList.size()).second) {
            m_scenarioList.push_back(info);
        } else {
            Log::Error("{0}: the id {1} is repeated; the first entry is kept.", list->Address(), info.Index);
        }
    }
}

void GeneralDataController::Clear() {
    m_scenarioList.clear();
    m_positions.clear();
}

const GeneralDataController::Info* GeneralDataController::FindScenarioInfo(int id) const {
    const auto position = m_positions.find(id);
    // The pointer goes into the vector, so it must not be kept across Clear or MakeScenarioList.
    return position == m_positions.end() ? nullptr : &m_scenarioList[position->second];
}

const GeneralDataController::Info& GeneralDataController::GetScenarioInfo(int id) const {
    const Info* info = FindScenarioInfo(id);
    return info ? *info : m_unlisted;
}

} // namespace Halvern

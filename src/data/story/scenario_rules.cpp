/*
 * Searches the list of menu-blocking scenarios one by one; an empty list blocks the menu nowhere.
 */
#include "data/story/scenario_rules.h"

#include <algorithm>

namespace Halvern {

ENGINE_DATA_ASSET(DisableMainMenuSequence);
ENGINE_DATA_ASSET(Entity_ScenarioRelatedData);

bool DisableMainMenuSequence::Contains(int sequenceId) const {
    return std::ranges::find(sequenceIds, sequenceId) != sequenceIds.end();
}

} // namespace Halvern

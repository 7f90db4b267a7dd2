#include "devtools/debug_manager.h"

namespace Halvern {

ENGINE_COMPONENT(DebugManager);

void DebugManager::UpdateSequenceIndex(int sequence, int line) {
    if (_sequenceIndex) {
        _sequenceIndex->SetText(Format("Sequence:{0}: line:{1}", sequence, line));
    }
}

int DebugManager::GetNextAutoSelection(int sqid, int selectionMax) {
    const int last = selectionMax - 1;
    int& next = _selectionState.try_emplace(sqid, last).first->second;
    const int answer = std::min(next, last);
    next = answer > 0 ? answer - 1 : last;
    return answer;
}

} // namespace Halvern

#include "devtools/debug_manager.h"

namespace Halvern {

ENGINE_COMPONENT(DebugManager);

void DebugManager::UpdateSequenceIndex(int sequence, int line) {
    if (_sequenceIndex) {
        _sequenceIndex->SetText(Format("Sequence:{0}: line:{1}", sequence, line));
    }
}

} // namespace Halvern

/*
 * Turns a polled boolean into button-like edges: a subscription owned by the watcher samples it,
 * and one detected change feeds both the flags and the streams.
 */
#include "core/input/bool_trigger_watcher.h"

namespace Halvern {

void BoolTriggerWatcher::StartWatch() {
    // A second subscription would sample twice a frame, and its sample would wipe out the edge
    // found by the first.
    Dispose();
    Engine::Streams::EveryFrame().Subscribe(*this, [this] { UpdateTrigger(); });
}

void BoolTriggerWatcher::StartWatch(Ref<GameObject> object) {
    Dispose();
    Engine::Streams::EveryFrame().Subscribe(*this, [this, object] {
        if (!object) {
            Dispose();
        } else if (object->IsActiveInHierarchy()) {
            UpdateTrigger();
        }
    });
}

Stream<> BoolTriggerWatcher::DownAsObservable() const {
    return m_valueChanged.Filter([](bool isPressing) { return isPressing; }).AsUnit();
}

Stream<> BoolTriggerWatcher::UpAsObservable() const {
    return m_valueChanged.Filter([](bool isPressing) { return !isPressing; }).AsUnit();
}

void BoolTriggerWatcher::UpdateTrigger() {
    const bool isPressing = m_source();
    m_hasChanged = std::exchange(m_isPressing, isPressing) != isPressing;
    if (m_hasChanged) {
        // Sent after both flags are set, so that subscribers can already ask IsDown or IsUp.
        m_valueChanged.Emit(isPressing);
    }
}

} // namespace Halvern

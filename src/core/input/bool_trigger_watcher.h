#pragma once

#include <functional>

#include "foundation/engine_types.h"

namespace Halvern {

/// Samples a boolean once a frame and reports its edges, as if it were a button.
class BoolTriggerWatcher : public Engine::Owner {
public:
    /// Watches a source that is always false.
    BoolTriggerWatcher() : BoolTriggerWatcher([] { return false; }) {}
    explicit BoolTriggerWatcher(std::function<bool()> source) : m_source(std::move(source)) {}

    /// Starts the sampling afresh.
    void StartWatch();
    /// The same, but only in frames in which `object` is active, and until it is destroyed.
    void StartWatch(Ref<GameObject> object);
    void Dispose() { EndActivities(); }

    bool IsPressing() const { return m_isPressing; }
    bool IsDown() const { return m_hasChanged && m_isPressing; }
    bool IsUp() const { return m_hasChanged && !m_isPressing; }

    Stream<bool> ValueChangedAsObservable() const { return m_valueChanged; }
    Stream<> DownAsObservable() const;
    Stream<> UpAsObservable() const;

private:
    void UpdateTrigger();

    std::function<bool()> m_source;
    bool m_isPressing = false;
    bool m_hasChanged = false;
    Subject<bool> m_valueChanged;
};

} // namespace Halvern

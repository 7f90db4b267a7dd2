#pragma once

#include "engine/ui/label.h"
#include "foundation/singleton_component.h"

#include <map>

namespace Halvern {

/// The root of the developer tools. It lives in the first of the permanent scenes, and hides itself when it starts.
class DebugManager : public SingletonComponent<DebugManager> {
public:
    void Describe(Engine::Fields& fields) override { fields("_sequenceIndex", _sequenceIndex); }

    /// Whether the game plays itself.
    bool IsSuperAutoMode() const { return m_isSuperAutoMode; }
    void SetSuperAutoMode(bool isOn) { m_isSuperAutoMode = isOn; }
    bool IsVisibleConsole() const { return false; }
    /// Shows which line of which scenario is running.
    void UpdateSequenceIndex(int sequence, int line);
    /// The option that super auto takes: each time a scenario asks, the one before the last answer, round and round.
    int GetNextAutoSelection(int sqid, int selectionMax);

private:
    void Start() override { Object().SetActive(false); }

    Ref<Engine::Label> _sequenceIndex;
    bool m_isSuperAutoMode = false;
    /// The next answer, by scenario.
    std::map<int, int> _selectionState;
};

} // namespace Halvern

#pragma once

#include "foundation/singleton_component.h"

namespace Engine {
class Label;
}

namespace Halvern {

class DebugConsole;
class DebugIngameStatus;
class DebugLogger;
class DebugMemory;
class FPSCounterRichText;

/// The root of the developer tools, and the keeper of super auto, in which the game plays itself. It lives in the first
/// of the permanent scenes. Unless the game was started with `--developer` it hides itself for good; its queries still
/// answer.
class DebugManager : public SingletonComponent<DebugManager> {
public:
    /// Where super auto stands among the options of one scenario's choices.
    struct SuperAutoSelectionState {
        int sqid = -1;
        /// Negative until the first choice.
        int nextSelection = -1;
    };

    void Describe(Engine::Fields& fields) override;

    bool IsSuperAutoMode() const { return m_isSuperAutoMode; }
    void SetSuperAutoMode(bool isOn) { m_isSuperAutoMode = isOn; }
    /// Made on first use. The reference is good until the next call.
    SuperAutoSelectionState& FindSelectionState(int sqid);
    /// Each scenario answers from its last option down to its first, and then starts again.
    int GetNextAutoSelection(int sqid, int selectionMax);

    bool IsVisibleFps() const;
    bool IsVisibleMemory() const;
    bool IsVisibleLog() const;
    bool IsVisibleGameStatus() const;
    bool IsVisibleConsole() const;
    void ToggleVisibleFps(bool flag) const;
    void ToggleVisibleMemory(bool flag) const;
    void ToggleVisibleLog(bool flag) const;
    void ToggleVisibleGameStatus(bool flag) const;
    void ToggleVisibleConsole(bool flag) const;

    /// Shows which line of which scenario is running.
    void UpdateSequenceIndex(int seq, int line) const;

private:
    void InitializeOnAwake() override;
    void Start() override;
    void Update() override;

    /// All that is seen. It waits for the other permanent scenes, whose camera and managers it needs.
    Ref<GameObject> _contents;
    Ref<FPSCounterRichText> _fpsCounter;
    Ref<DebugMemory> _memoryDispley;
    Ref<DebugLogger> _logDisplay;
    Ref<DebugIngameStatus> _gameStatusDisplay;
    Ref<Engine::Label> _sequenceIndex;
    Ref<DebugConsole> _console;
    bool _startShowFps = false;
    bool _startShowMemory = false;
    bool _startShowLog = false;
    bool _startShowGameStatus = false;
    std::vector<SuperAutoSelectionState> _selectionState;
    bool m_isSuperAutoMode = false;
};

} // namespace Halvern

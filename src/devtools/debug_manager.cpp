/*
 * Starts, shows and hides the developer displays, and picks the options that super auto takes.
 * InitializeOnAwake applies the start flags, Start leaves the object active only for a developer,
 * and Update ties the contents to the PlayAreaManager and listens for F12. The displays keep their
 * own visibility; the queries and toggles here pass straight through to them.
 */
#include "devtools/debug_manager.h"

#include "core/platform/play_area_manager.h"
#include "devtools/debug_logger.h"
#include "devtools/debug_overlays.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/label.h"
#include "foundation/components/fps_counters.h"

namespace Halvern {

ENGINE_COMPONENT(DebugManager);

void DebugManager::Describe(Engine::Fields& fields) {
    fields("_contents", _contents)("_console", _console)("_sequenceIndex", _sequenceIndex);
    fields("_fpsCounter", _fpsCounter)("_startShowFps", _startShowFps);
    fields("_memoryDispley", _memoryDispley)("_startShowMemory", _startShowMemory);
    fields("_logDisplay", _logDisplay)("_startShowLog", _startShowLog);
    fields("_gameStatusDisplay", _gameStatusDisplay)("_startShowGameStatus", _startShowGameStatus);
}

DebugManager::SuperAutoSelectionState& DebugManager::FindSelectionState(int sqid) {
    const auto state = std::ranges::find(_selectionState, sqid, &SuperAutoSelectionState::sqid);
    // Only sqid is given, so nextSelection starts at -1 and the first choice takes the last
    // option.
    return state != _selectionState.end() ? *state : _selectionState.emplace_back(SuperAutoSelectionState{sqid});
}

// Three options give 2, 1, 0 and then 2 again. If the cursor stands at 2 when a choice with two
// options comes, the answer is cut to 1 and the cursor moves to 0. A selectionMax of 0 or less is
// treated as one option and answers 0.
int DebugManager::GetNextAutoSelection(int sqid, int selectionMax) {
    const int last = std::max(selectionMax - 1, 0);
    int& next = FindSelectionState(sqid).nextSelection;
    // The choices of one scenario share the cursor, and need not have as many options.
    const int answer = next < 0 ? last : std::min(next, last);
    next = answer > 0 ? answer - 1 : last;
    return answer;
}

bool DebugManager::IsVisibleFps() const {
    return _fpsCounter->IsVisible();
}

bool DebugManager::IsVisibleMemory() const {
    return _memoryDispley->IsVisible();
}

bool DebugManager::IsVisibleLog() const {
    return _logDisplay->IsVisible();
}

bool DebugManager::IsVisibleGameStatus() const {
    return _gameStatusDisplay->IsVisible();
}

bool DebugManager::IsVisibleConsole() const {
    return _console->IsVisible();
}

void DebugManager::ToggleVisibleFps(bool flag) const {
    _fpsCounter->ToggleVisible(flag);
}

void DebugManager::ToggleVisibleMemory(bool flag) const {
    _memoryDispley->ToggleVisible(flag);
}

void DebugManager::ToggleVisibleLog(bool flag) const {
    _logDisplay->ToggleVisible(flag);
}

void DebugManager::ToggleVisibleGameStatus(bool flag) const {
    _gameStatusDisplay->ToggleVisible(flag);
}

void DebugManager::ToggleVisibleConsole(bool flag) const {
    _console->ToggleVisible(flag);
}

void DebugManager::UpdateSequenceIndex(int seq, int line) const {
    // Every command comes by here, and setting a text lays it out: not worth it for a label that nobody can reach.
    if (Object().IsActiveSelf()) {
        _sequenceIndex->SetText(Format("Sequence:{0}: line:{1}", seq, line));
    }
}

void DebugManager::InitializeOnAwake() {
    ToggleVisibleFps(_startShowFps);
    ToggleVisibleMemory(_startShowMemory);
    ToggleVisibleLog(_startShowLog);
    ToggleVisibleGameStatus(_startShowGameStatus);
}

void DebugManager::Start() {
    Object().SetActive(Engine::Application::IsDeveloper());
}

void DebugManager::Update() {
    // Set anew in each frame, so the contents also disappear again if the PlayAreaManager does.
    _contents->SetActive(PlayAreaManager::HasInstance());
    if (Engine::Input::GetKeyDown(Engine::KeyCode::F12)) {
        // Until the console has woken, its ToggleVisible returns early and the key changes
        // nothing.
        ToggleVisibleConsole(!IsVisibleConsole());
    }
}

} // namespace Halvern

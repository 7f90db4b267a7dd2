#pragma once

#include <set>

#include "foundation/engine_types.h"

namespace Engine {
class Director;
} // namespace Engine

namespace Halvern {

class UIFader;

/// Runs the timeline of a stage that is a cut-scene. It belongs under the stage's root, starts when its scene has
/// become the current one, pauses under the menu and stops when the scene or play is left.
///
/// Outside play its end, or holding Cancel for a second, leads to the title.
class AdvCutScene : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Starts the timeline a few frames from now. A timeline that is playing starts over, which is not its end.
    void PrepareTimeline();
    void StartTimeline();
    /// Stops it, without its counting as finished.
    void DisposeTimeline();

    /// The timeline stands still while anyone asks for that.
    void AddPauseRequest(const Engine::Component& requester);
    void RemovePauseRequest(const Engine::Component& requester);
    /// Hands a fader to the track named "Fade Cat Scene Track", if there is one.
    void BindFader(const UIFader& fader) const;

    /// Stays true once the timeline has played to its end.
    bool IsFinished() const { return _isFinished; }
    const Ref<Engine::Director>& Director() const { return _director; }

    Stream<> StartTimelineObservable() const { return _subjectStartTimeline; }
    /// Both emit at the end of the timeline, in this order.
    Stream<> ForwardCommandObservable() const { return _subjectForwardCommand; }
    Stream<> CompleteTimelineObservable() const { return _subjectCompleteTimeline; }

private:
    void Start() override;
    void OnDestroy() override { DisposeTimeline(); }
    void OnApplicationQuit() override { DisposeTimeline(); }

    void ShowOutsidePlay();
    void WatchCancelButton();
    void PrepareWhenSceneIsCurrent();
    void StopDirector();
    void OnTimelineEnd();
    bool IsRunning() const { return _isPlayStarted && !_isFinished; }
    void UpdatePause() const;

    Ref<Engine::Director> _director;
    /// Calls the hooks for heavy loads around the timeline.
    bool m_isForceCpuThrottle = false;
    int m_startWaitFrames = 2;

    bool _isPlayStarted = false;
    bool _isFinished = false;
    Subscription _disposeTimeline;
    Subscription m_cancelHold;
    std::set<const Engine::Component*> _pauseRequestList;
    Subject<> _subjectStartTimeline;
    Subject<> _subjectCompleteTimeline;
    Subject<> _subjectForwardCommand;
};

} // namespace Halvern

#pragma once

#include "engine/animation/timeline.h"
#include "engine/flow/subject.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays a timeline once through, after the updates of each frame in which it is enabled. Things stay as the last
/// frame played left them. A track whose target is missing is logged and left out.
class Director : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

    /// Starts from the beginning, or goes on after a pause.
    void Play();
    /// Each does nothing in a state where it makes no sense.
    void Pause();
    void Resume();
    void Stop();

    State CurrentState() const { return m_state; }
    bool IsPlaying() const { return m_state == State::Playing; }
    /// Seconds into the timeline; 0 while stopped.
    float Position() const { return m_run ? m_run->seconds : 0.0f; }
    float Duration() const { return m_timeline ? m_timeline->Seconds() : 0.0f; }

    /// Gives the tracks of that name another object than their `target`, from the next start on. False when the
    /// timeline has none.
    bool Bind(std::string_view track, Ref<GameObject> target);

    /// They emit inside the call that changes the state. The end of the timeline is a stop too.
    Stream<> Played() const { return m_played; }
    Stream<> Paused() const { return m_paused; }
    Stream<> Stopped() const { return m_stopped; }

private:
    struct Output {
        Ref<GameObject> target;
        Track::Mixer mixer;
    };

    struct Run {
        std::vector<Output> outputs;
        float seconds = 0.0f;
    };

    void Start() override;
    void Animate() override;

    std::vector<Output> CreateOutputs() const;
    Ref<GameObject> TargetOf(const Track& track) const;

    std::shared_ptr<Timeline> m_timeline;
    /// Objects by track name, for those that do not lie under the director.
    std::map<std::string, Ref<GameObject>> m_bindings;
    bool m_playOnStart = false;

    State m_state = State::Stopped;
    /// Shared, because a track may stop the director that is mixing it.
    std::shared_ptr<Run> m_run;
    Subject<> m_played;
    Subject<> m_paused;
    Subject<> m_stopped;
};

} // namespace Engine

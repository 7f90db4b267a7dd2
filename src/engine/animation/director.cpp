/*
 * Runs a timeline as a small state machine. Starting from a stop builds a `Run`, which pairs each
 * track's target with a fresh mixer; `Animate` moves its clock on and calls the mixers with the
 * new time. A pause keeps the run and its position, while a stop drops it. Each change of state is
 * complete before its event is emitted, so a listener sees the new state and may change it again.
 */
#include "engine/animation/director.h"

#include <algorithm>

#include "engine/animation/rig.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace Engine {

ENGINE_COMPONENT(Director);

void Director::Describe(Fields& fields) {
    fields("m_timeline", m_timeline)("m_bindings", m_bindings)("m_playOnStart", m_playOnStart);
}

void Director::DescribeActions(Actions& actions) {
    actions("Play", &Director::Play)("Pause", &Director::Pause)("Stop", &Director::Stop);
}

void Director::Play() {
    if (m_state == State::Playing) {
        return;
    }
    // After a pause the old run is still there, and going on with it keeps its position and
    // mixers.
    if (m_state == State::Stopped) {
        m_run = std::make_shared<Run>(Run{CreateOutputs()});
    }
    m_state = State::Playing;
    m_played.Emit();
}

void Director::Pause() {
    if (m_state == State::Playing) {
        m_state = State::Paused;
        m_paused.Emit();
    }
}

void Director::Resume() {
    if (m_state == State::Paused) {
        Play();
    }
}

void Director::Stop() {
    if (m_state != State::Stopped) {
        m_state = State::Stopped;
        m_run = nullptr;
        m_stopped.Emit();
    }
}

bool Director::Bind(std::string_view track, Ref<GameObject> target) {
    if (!m_timeline || std::ranges::count(m_timeline->Tracks(), track, &Track::Name) == 0) {
        return false;
    }
    // Outputs are made only when a run starts, so one that is under way keeps its targets.
    m_bindings[std::string(track)] = std::move(target);
    return true;
}

void Director::Start() {
    if (m_playOnStart) {
        Play();
    }
}

void Director::Animate() {
    if (m_state != State::Playing) {
        return;
    }
    // This copy keeps the outputs alive while a mixer stops the director. Comparing it with
    // `m_run` also notices a stop followed by a new start, where the state alone would read as
    // playing.
    const std::shared_ptr<Run> run = m_run;
    // The clamp lets the mixers see the exact end before the director stops.
    run->seconds = std::min(run->seconds + Time::Delta(), Duration());
    for (const Output& output : run->outputs) {
        if (output.target && m_run == run) {
            Guarded([&] { output.mixer(*output.target, run->seconds); });
        }
    }
    // A mixer may have paused the director in this last frame, and then it stays paused.
    if (m_run == run && IsPlaying() && run->seconds >= Duration()) {
        Stop();
    }
}

std::vector<Director::Output> Director::CreateOutputs() const {
    std::vector<Output> outputs;
    if (m_timeline) {
        for (const std::unique_ptr<Track>& track : m_timeline->Tracks()) {
            outputs.push_back({TargetOf(*track), track->CreateMixer()});
        }
    }
    return outputs;
}

Ref<GameObject> Director::TargetOf(const Track& track) const {
    // A binding wins even when its object is gone; the track's own path is not tried then.
    if (const auto binding = m_bindings.find(track.Name()); binding != m_bindings.end()) {
        return binding->second;
    }
    Ref<GameObject> target = FindAnimatedObject(Object(), track.TargetPath());
    if (!target) {
        Log::Error("{0} has a track for '{1}', which '{2}' does not have.", m_timeline->Address(), track.TargetPath(),
                   Object().Path());
    }
    return target;
}

} // namespace Engine

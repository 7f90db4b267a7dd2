/*
 * Runs one layer as a list of playbacks, oldest first: the last is the current state, and those
 * before it are still visible under its fade. `Advance` alternates between taking transitions and
 * spending time, and collects the events passed; `Sample` then blends the playbacks into the pose.
 * The parameters are shared by all layers of an animator. A used trigger is hidden from the layer
 * that used it until `EndLayer` and reset in `EndStep`, so several layers can answer the same
 * trigger in one step.
 */
#include "engine/animation/animator_layer.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"

namespace Engine {
namespace {

/// Ends a step in a controller whose transitions run in a circle.
constexpr int MAX_TURNS_PER_STEP = 64;
/// How far before its start a state counts as reported, so that an event at the very start is still to come.
constexpr double INSTANT_SECONDS = 1e-9;

// Tells whether an event lies after `from` and up to `to`, counting repeats when `period` is above
// 0. With an event at 0.5 and a period of 1, going from 1.4 to 1.6 raises the floor from 0 to 1,
// so it is passed. Several repeats in one stretch count once.
bool IsPassed(const ClipEvent& event, double from, double to, double period) {
    // Without this, an event at the very end of a loop would be reported as the loop starts: from
    // just below 0 to 0.3, with event and period at 1, the floor rises from -2 to -1.
    if (to < event.seconds) {
        return false;
    }
    return from < event.seconds ||
           (period > 0.0 && std::floor((to - event.seconds) / period) > std::floor((from - event.seconds) / period));
}

} // namespace

AnimatorParameters::AnimatorParameters(std::span<const AnimatorController::Parameter> parameters) {
    for (const AnimatorController::Parameter& parameter : parameters) {
        m_slots.push_back({.isTrigger = parameter.kind == AnimatorController::ParameterKind::Trigger});
    }
}

bool AnimatorParameters::Holds(const AnimatorController::Condition& condition) const {
    const Slot& slot = m_slots[condition.parameter];
    return slot.value == condition.value && !slot.isUsedByLayer;
}

// Has no effect on ints and bools, as both flags take the value of `isTrigger`.
void AnimatorParameters::Use(size_t parameter) {
    Slot& slot = m_slots[parameter];
    slot.isUsedByLayer = slot.isUsedInStep = slot.isTrigger;
}

void AnimatorParameters::EndLayer() {
    for (Slot& slot : m_slots) {
        slot.isUsedByLayer = false;
    }
}

// Resets the triggers that some layer used; the others stay set for later steps.
void AnimatorParameters::EndStep() {
    for (Slot& slot : m_slots) {
        if (std::exchange(slot.isUsedInStep, false)) {
            slot.value = 0;
        }
    }
}

AnimatorLayer::AnimatorLayer(const AnimatorController::Layer& rules, std::vector<State> states)
    : m_rules(&rules), m_states(std::move(states)) {
    Restart();
}

const AnimatorLayer::State* AnimatorLayer::FindState(std::string_view name) const {
    const auto state = std::ranges::find(m_states, name, &State::name);
    return state != m_states.end() ? &*state : nullptr;
}

// A clip without length counts as finished, so a transition that waits for its end can open at
// once.
double AnimatorLayer::NormalizedTime() const {
    const float length = CurrentState().motion.clip->seconds;
    return length > 0.0f ? m_playbacks.back().time / length : 1.0;
}

// `state` has to be an element of `m_states`, such as `FindState` returns, because its index comes
// from its address.
void AnimatorLayer::Play(const State& state, float normalizedTime) {
    Enter(&state - m_states.data(), 0.0f, normalizedTime * state.motion.clip->seconds);
}

// Without a fade the older playbacks go at once. Reporting starts just before `time`, so events at
// that instant still count while earlier ones are skipped.
void AnimatorLayer::Enter(size_t state, float fadeSeconds, double time) {
    if (fadeSeconds <= 0.0f) {
        m_playbacks.clear();
    }
    m_playbacks.push_back({state, fadeSeconds, time, time - INSTANT_SECONDS, 0.0});
}

// With 0.5 seconds to spend and 0.2 left in the clip, the first turn plays 0.2, the next takes the
// transition that waited for the end, and a third plays the remaining 0.3. One more turn finds
// nothing open and ends the loop.
void AnimatorLayer::Advance(double seconds, AnimatorParameters& parameters, std::vector<const ActionCall*>& calls) {
    bool isOver = false;
    for (int turn = 0; turn < MAX_TURNS_PER_STEP; ++turn) {
        const bool hasMoved = TakeChoice(parameters) || TakeTransition(parameters);
        if (isOver && !hasMoved) {
            break;
        }
        // A transition that is already open is taken before any time is spent in the state.
        seconds -= PlayOn(hasMoved ? 0.0 : seconds);
        // Has to run in every turn, since the next one may enter another state and just the
        // current state reports.
        ReportEvents(calls);
        isOver = seconds <= 0.0;
    }
    parameters.EndLayer();
}

bool AnimatorLayer::TakeChoice(AnimatorParameters& parameters) {
    const std::optional<AnimatorController::Choice>& choice = m_rules->choice;
    if (!choice || !parameters.Holds({choice->trigger, 1})) {
        return false;
    }
    // The trigger is spent even if no state has the number, so no transition of this layer can use
    // it in this step either.
    parameters.Use(choice->trigger);
    // Held as an optional to compare with `State::number`; a state without a number never matches.
    const std::optional<int> number = parameters.Get(choice->number);
    const auto state = std::ranges::find(m_states, number, &State::number);
    if (state == m_states.end()) {
        Log::Warning("The animator layer '{0}' has no state numbered {1}.", m_rules->name, *number);
        return false;
    }
    Enter(state - m_states.begin(), m_rules->fadeSeconds);
    return true;
}

// The first open transition in the list wins. Its triggers are used up before the next turn, which
// would otherwise take it again.
bool AnimatorLayer::TakeTransition(AnimatorParameters& parameters) {
    for (const AnimatorController::Transition& transition : m_rules->transitions) {
        if (IsOpen(transition, parameters)) {
            for (const AnimatorController::Condition& condition : transition.conditions) {
                parameters.Use(condition.parameter);
            }
            Enter(transition.to, transition.fadeSeconds);
            return true;
        }
    }
    return false;
}

bool AnimatorLayer::IsOpen(const AnimatorController::Transition& transition,
                           const AnimatorParameters& parameters) const {
    const size_t current = m_playbacks.back().state;
    const auto holds = [&](const auto& condition) { return parameters.Holds(condition); };
    const auto isTrigger = [&](const auto& condition) { return parameters.IsTrigger(condition.parameter); };
    // A transition from any state may re-enter the current one just on a trigger. A bool that
    // stays true would restart the state over and over.
    const bool leavesCurrent = transition.from.empty()
                                   ? transition.to != current || std::ranges::any_of(transition.conditions, isTrigger)
                                   : std::ranges::count(transition.from, current) > 0;
    return leavesCurrent && (!transition.waitsForEnd || NormalizedTime() >= 1.0) &&
           std::ranges::all_of(transition.conditions, holds);
}

double AnimatorLayer::PlayOn(double seconds) {
    const double length = CurrentState().motion.clip->seconds;
    // In seconds of the step, not of the clip: a clip of 1 second at 0.4 with speed 2 has 0.3
    // left. Stopping there lets a transition open exactly at the end.
    const double untilEnd = (length - m_playbacks.back().time) / CurrentState().speed;
    const bool reachesEnd = untilEnd > 0.0 && untilEnd <= seconds;
    const double played = reachesEnd ? untilEnd : seconds;
    for (Playback& playback : m_playbacks) {
        playback.time += played * m_states[playback.state].speed;
        playback.age += played;
    }
    if (reachesEnd) {
        // Rounding could leave the time slightly short of the end, and `NormalizedTime` would then
        // miss 1.
        m_playbacks.back().time = length;
    }
    // Finds the newest playback whose fade is complete; it hides all before it, so they are
    // dropped. The search leaves out the first playback, so when none qualifies the range is empty
    // and nothing goes.
    const auto covering = std::find_if(m_playbacks.rbegin(), m_playbacks.rend() - 1,
                                       [](const Playback& playback) { return playback.age >= playback.fadeSeconds; });
    m_playbacks.erase(m_playbacks.begin(), covering.base() - 1);
    return played;
}

void AnimatorLayer::ReportEvents(std::vector<const ActionCall*>& calls) {
    Playback& playback = m_playbacks.back();
    const AnimationClip& clip = *CurrentState().motion.clip;
    for (const ClipEvent& event : clip.events) {
        if (IsPassed(event, playback.reportedTime, playback.time, CurrentState().loops ? clip.seconds : 0.0)) {
            calls.push_back(&event.call);
        }
    }
    playback.reportedTime = playback.time;
}

// The oldest playback is sampled in full and the newer ones are blended over it. Each starts from
// the pose of the layers below, so a property that its clip does not move fades back to their
// value and not to that of the outgoing state.
void AnimatorLayer::Sample(const Rig& rig, Pose& pose) {
    if (m_playbacks.size() > 1) {
        m_below = pose;
    }
    SampleOne(m_playbacks.front(), pose);
    for (const Playback& playback : std::span(m_playbacks).subspan(1)) {
        m_incoming = m_below;
        SampleOne(playback, m_incoming);
        // The fade is above 0 here, since entering without one empties the list first. A quarter
        // of the way through, the weight is about 0.16; halfway it is 0.5.
        rig.Blend(pose, m_incoming, glm::smoothstep(0.0f, playback.fadeSeconds, static_cast<float>(playback.age)));
    }
}

void AnimatorLayer::SampleOne(const Playback& playback, Pose& pose) const {
    const State& state = m_states[playback.state];
    state.motion.Sample(state.motion.clip->TimeAfter(playback.time, state.loops), pose);
}

} // namespace Engine

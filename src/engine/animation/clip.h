#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/fields.h"

namespace Engine {

class GameObject;

/// One curve of a clip, with the names of what it moves.
struct ClipCurve {
    std::string object;
    std::string property;
    Curve curve;
};

/// A call that content makes by name: "Action" on every component that has it, or "Type.Action" on one.
struct ActionCall {
    std::string action;
    Node argument;

    /// Logs an error when nothing on `target` answers.
    void MakeOn(const GameObject& target) const;
};

struct ClipEvent {
    float seconds = 0.0f;
    ActionCall call;
};

/// Curves and events over time. It names what it moves, so any object that has those parts can play it.
/// docs/formats/animation.md describes the notation; reading throws `ContentError`.
struct AnimationClip {
    std::string name;
    float seconds = 0.0f;
    std::vector<ClipCurve> curves;
    /// In order of time.
    std::vector<ClipEvent> events;

    /// Reads the keys `length`, `curves` and `events`, and passes over others.
    static AnimationClip Read(std::string name, const Node& node);
    static std::vector<ClipCurve> ReadCurves(const Node& objects);

    /// Where in the clip a playback stands after running for `elapsed` seconds.
    float TimeAfter(double elapsed, bool loops) const;
};

/// Named clips: the animations of a model, or a YAML file.
class ClipSet : public Asset {
public:
    explicit ClipSet(std::vector<AnimationClip> clips) : m_clips(std::move(clips)) {}

    const std::vector<AnimationClip>& Clips() const { return m_clips; }
    /// Null when there is none.
    const AnimationClip* Find(std::string_view name) const;

private:
    std::vector<AnimationClip> m_clips;
};

/// Reads a number of seconds, which may not be negative.
float ParseSeconds(const Node& node);

} // namespace Engine

/*
 * Defines three kinds of track: one poses an object from animation clips, one switches it on and
 * off, and one calls actions on it. Each pairs a struct read for every clip with a mixer that gets
 * all clips' weights and times in each frame. The animation and signal mixers keep state between
 * frames, so each serves one run.
 */
#include <algorithm>

#include "engine/animation/rig.h"
#include "engine/animation/timeline.h"

namespace Engine {
namespace {

struct Motion {
    Node curves;
    std::shared_ptr<ClipSet> set;
    std::string name;
    bool loops = false;
    AnimationClip clip;

    void Describe(Fields& fields) { fields("curves", curves)("from", set)("clip", name)("loop", loops); }

    void OnLoaded(const Node& node) {
        if (!set) {
            clip = AnimationClip::Read(name, node);
        } else if (const AnimationClip* found = set->Find(name)) {
            clip = *found;
        } else {
            node["clip"].Expected("a clip of " + set->Address());
        }
    }
};

class MotionMixer {
public:
    void Mix(GameObject& target, std::span<const ClipInput<Motion>> inputs) {
        // Binds in the first frame only, as later frames bring the same clips.
        for (size_t i = m_bound.size(); i < inputs.size(); ++i) {
            m_bound.push_back(m_rig.Bind(inputs[i].clip.clip, target));
        }
        // Each clip that has begun is laid over those before it, so what it does not move stays as they left it.
        m_pose = m_rig.RestPose();
        // The first clip poses the object even before its start, held at time 0. Clips are in
        // order of start, so the loop can end at the first that has not begun.
        for (size_t i = 0; i < inputs.size() && (i == 0 || inputs[i].time >= 0.0f); ++i) {
            const ClipInput<Motion>& input = inputs[i];
            // With clips at 0 to 2 s and 1 to 3 s, the second blends in by 0.5 at 1.5 s. From 2 s
            // on it counts fully, even past 3 s where its own weight is 0, which holds its last
            // pose.
            const bool isFadingIn = i > 0 && inputs[i - 1].weight > 0.0f && input.time < input.length;
            const float played = Clamp(input.time, 0.0f, input.length);
            m_incoming = m_pose;
            m_bound[i].Sample(input.clip.clip.TimeAfter(played, input.clip.loops), m_incoming);
            m_rig.Blend(m_pose, m_incoming, isFadingIn ? input.weight : 1.0f);
        }
        m_rig.Apply(m_pose);
    }

private:
    Rig m_rig;
    std::vector<BoundClip> m_bound;
    Pose m_pose;
    Pose m_incoming;
};

struct Activation {
    void Describe(Fields&) {}
};

struct ActivationMixer {
    void Mix(GameObject& target, std::span<const ClipInput<Activation>> inputs) const {
        target.SetActive(std::ranges::any_of(inputs, [](const auto& input) { return input.weight > 0.0f; }));
    }
};

struct Signal {
    ActionCall call;

    void Describe(Fields& fields) { fields("call", call.action)("with", call.argument); }
};

class SignalMixer {
public:
    void Mix(GameObject& target, std::span<const ClipInput<Signal>> inputs) {
        // Sends each signal once, in order, even if one long frame passes several. Going back in
        // time repeats none.
        while (m_sent < inputs.size() && inputs[m_sent].time >= 0.0f) {
            inputs[m_sent++].clip.call.MakeOn(target);
        }
    }

private:
    size_t m_sent = 0;
};

using AnimationTrack = TrackOf<Motion, MotionMixer>;
using ActivationTrack = TrackOf<Activation, ActivationMixer>;
using SignalTrack = TrackOf<Signal, SignalMixer>;

} // namespace

ENGINE_TRACK(AnimationTrack);
ENGINE_TRACK(ActivationTrack);
ENGINE_TRACK(SignalTrack);

} // namespace Engine

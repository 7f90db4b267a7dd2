#pragma once

#include <map>

#include "engine/animation/animated_property.h"
#include "engine/animation/clip.h"

namespace Engine {

/// One value for each property of a `Rig`.
using Pose = std::vector<Vector4>;

/// A clip whose curves know their places in a pose. The clip must outlive it.
struct BoundClip {
    struct Channel {
        const Curve* curve;
        size_t slot;
    };

    const AnimationClip* clip = nullptr;
    std::vector<Channel> channels;

    /// Overwrites the values that the clip moves.
    void Sample(float seconds, Pose& pose) const;
};

/// All the properties that some clips move on and under one object. A property whose holder has been destroyed is
/// passed over.
class Rig {
public:
    /// Adds the clip's properties. One that `root` lacks is logged, once, and its curve left out.
    BoundClip Bind(const AnimationClip& clip, GameObject& root);

    /// The values that the properties had when they were added.
    const Pose& RestPose() const { return m_restPose; }
    /// Moves `pose` a part of the way to `target`.
    void Blend(Pose& pose, const Pose& target, float rate) const;
    void Apply(const Pose& pose) const;

private:
    std::optional<size_t> AddSlot(const ClipCurve& curve, GameObject& root);

    std::vector<AnimatedProperty> m_properties;
    Pose m_restPose;
    /// By the names of object and property as the clips spell them.
    std::map<std::pair<std::string, std::string>, std::optional<size_t>> m_slots;
};

/// Follows a path whose first name may lie at any depth. "." and the empty path are `root` itself.
Ref<GameObject> FindAnimatedObject(GameObject& root, std::string_view path);

} // namespace Engine

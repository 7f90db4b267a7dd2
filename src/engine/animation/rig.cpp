/*
 * Connects clips to the properties of live objects by way of numbered slots. `Bind` turns the
 * names in a clip into slots; after that sampling, blending and applying work by index and look up
 * no names. `m_properties` and `m_restPose` grow together, so one index fits both as well as every
 * pose made from the rest pose.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Engine {

void BoundClip::Sample(float seconds, Pose& pose) const {
    for (const Channel& channel : channels) {
        pose[channel.slot] = channel.curve->Sample(seconds);
    }
}

BoundClip Rig::Bind(const AnimationClip& clip, GameObject& root) {
    BoundClip bound{&clip, {}};
    for (const ClipCurve& curve : clip.curves) {
        // A failed lookup is stored too, as an empty slot, so later clips with the same names
        // neither search nor log again.
        const auto [slot, isNew] = m_slots.try_emplace({curve.object, curve.property});
        if (isNew) {
            slot->second = AddSlot(curve, root);
        }
        if (slot->second) {
            bound.channels.push_back({&curve.curve, *slot->second});
        } else if (isNew) {
            Log::Error("The clip '{0}' moves '{1}' of '{2}', which '{3}' does not have.", clip.name, curve.property,
                       curve.object, root.Path());
        }
    }
    return bound;
}

std::optional<size_t> Rig::AddSlot(const ClipCurve& curve, GameObject& root) {
    const Ref<GameObject> object = FindAnimatedObject(root, curve.object);
    std::optional<AnimatedProperty> property = object ? AnimatedProperty::Find(*object, curve.property) : std::nullopt;
    if (!property) {
        return {};
    }
    // Clips may spell one object in two ways, such as "Arm" and "Body/Arm". Sharing the slot keeps
    // two values from being written to the same property.
    const auto known = std::ranges::find_if(m_properties, [&](const AnimatedProperty& other) {
        return other.holder == property->holder && other.name == property->name;
    });
    // For a new property this is the index that the lines below are about to fill.
    const size_t slot = known - m_properties.begin();
    if (known == m_properties.end()) {
        m_restPose.push_back(property->read());
        m_properties.push_back(std::move(*property));
    }
    return slot;
}

// `target` must have at least as many slots as `pose`. Equal values are skipped, as blending could
// only add rounding errors.
void Rig::Blend(Pose& pose, const Pose& target, float rate) const {
    for (size_t slot = 0; slot < pose.size(); ++slot) {
        if (pose[slot] != target[slot]) {
            pose[slot] = m_properties[slot].IsRotation() ? BlendRotations(pose[slot], target[slot], rate)
                                                         : LerpUnclamped(pose[slot], target[slot], rate);
        }
    }
}

void Rig::Apply(const Pose& pose) const {
    for (size_t slot = 0; slot < pose.size(); ++slot) {
        if (m_properties[slot].holder) {
            m_properties[slot].write(pose[slot]);
        }
    }
}

Ref<GameObject> FindAnimatedObject(GameObject& root, std::string_view path) {
    if (path.empty() || path == ".") {
        return root;
    }
    // The exact path goes first, so a direct child wins over a deeper object of the same name.
    if (Ref<GameObject> exact = root.Find(path)) {
        return exact;
    }
    const size_t slash = path.find('/');
    const Ref<GameObject> first = root.FindDescendant(path.substr(0, slash));
    // For "Arm/Hand" this takes the "Arm" that was found below and follows "Hand" from there.
    // Another "Arm" elsewhere is not tried.
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

} // namespace Engine

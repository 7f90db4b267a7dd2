/*
 * Turns the file's animations into channels of keys, addressed by the path of the node they move
 * and converted to our space. For each channel whose target is in the scene, ImportAnimation loads
 * the sampler into Keys, which checks times and values, and AddChannels picks the conversion that
 * suits the target property. The result keeps the file's order, including animations left without
 * channels.
 */
#include <algorithm>

#include "engine/render/gltf/import.h"

namespace Engine::Gltf {
namespace {

using Property = ModelChannel::Property;

/// The keys of one sampler. A spline's tangents are dropped, so it moves straight from key to key.
class Keys {
public:
    Keys(Document& document, const tinygltf::AnimationSampler& sampler)
        : m_times(document.ReadScalars(sampler.input)),
          m_values(document.ReadVectors(sampler.output)),
          m_stepped(sampler.interpolation == "STEP"),
          m_groups(sampler.interpolation == "CUBICSPLINE" ? 3 : 1) {
        Require(!m_times.empty() && std::ranges::is_sorted(m_times), "keyframes in order of time");
        // Four spline keys for two blend shapes need 4 * 3 * 2 = 24 values, which makes Width 2.
        // As the list is not empty and divides evenly, Width is at least 1.
        Require(!m_values.empty() && m_values.size() % (m_times.size() * m_groups) == 0, "values for every keyframe");
    }

    float Seconds() const { return m_times.back(); }
    /// The number of values at each key.
    std::size_t Width() const { return m_values.size() / (m_times.size() * m_groups); }

    template <class Convert>
    ModelChannel Channel(const std::string& path, Property property, std::size_t column, Convert convert) const {
        ModelChannel channel{path, property, static_cast<int>(column), m_stepped, m_times, {}};
        for (std::size_t key = 0; key < m_times.size(); ++key) {
            // A spline stores, for each key, its in-tangents, then its values, then its
            // out-tangents, so m_groups / 2 = 1 steps over the first group. Key 2, width 2 and
            // column 1 give (2 * 3 + 1) * 2 + 1 = 15; without tangents it is 2 * 2 + 1 = 5.
            channel.values.push_back(convert(m_values[(key * m_groups + m_groups / 2) * Width() + column]));
        }
        return channel;
    }

private:
    std::vector<float> m_times;
    std::vector<Vector4> m_values;
    bool m_stepped;
    std::size_t m_groups; ///< At each key: the values, for a spline between its two tangents.
};

void AddChannels(const Keys& keys, const std::string& path, const std::string& target,
                 std::vector<ModelChannel>& channels) {
    if (target == "translation") {
        const auto convert = [](const Vector4& position) { return Vector4(ToOurSpace(Vector3(position)), 0); };
        channels.push_back(keys.Channel(path, Property::Position, 0, convert));
    } else if (target == "rotation") {
        channels.push_back(keys.Channel(path, Property::Rotation, 0, RotationToOurSpace));
    } else if (target == "scale") {
        // Mirroring an axis does not change the scale along it, so the values pass unconverted.
        channels.push_back(keys.Channel(path, Property::Scale, 0, std::identity()));
    } else if (target == "weights") {
        const auto convert = [](const Vector4& weight) { return weight * BlendShape::FULL_WEIGHT; };
        for (std::size_t shape = 0; shape < keys.Width(); ++shape) {
            channels.push_back(keys.Channel(path, Property::BlendShape, shape, convert));
        }
    }
}

ModelAnimation ImportAnimation(Document& document, const tinygltf::Animation& source) {
    ModelAnimation animation{source.name, 0, {}};
    for (const tinygltf::AnimationChannel& channel : source.channels) {
        // A channel without a node, or with one outside the scene, is left out and its sampler is
        // not read. A node index outside the file's list throws.
        const auto* target = channel.target_node == Document::NONE ? nullptr : document.Find(channel.target_node);
        if (target) {
            // Read anew for each channel, so a sampler that several channels share counts towards
            // the document's number limit each time.
            const Keys keys(document, At(source.samplers, channel.sampler, "animation sampler"));
            animation.seconds = std::max(animation.seconds, keys.Seconds());
            AddChannels(keys, target->path, channel.target_path, animation.channels);
        }
    }
    return animation;
}

} // namespace

std::vector<ModelAnimation> ImportAnimations(Document& document) {
    std::vector<ModelAnimation> animations;
    for (const tinygltf::Animation& source : document.Model().animations) {
        animations.push_back(ImportAnimation(document, source));
    }
    return animations;
}

} // namespace Engine::Gltf

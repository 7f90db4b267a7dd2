/*
 * Builds clips from two sources, model files and YAML, and answers where in a clip a playback
 * stands. Both decoders end in a `ClipSet`. A YAML curve passes through `Keys`, which gathers
 * times and four-number values whatever the notation, and then becomes a `Curve`; the channels of
 * a model already hold times and values and go straight in. Bad content is reported on the node at
 * fault while reading, so a clip read from YAML has at least one key in each curve and its events
 * in order of time.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

// Only the exact words count, so 1 and 0 stay numbers and can be eased.
bool IsBoolean(const Node& node) {
    return node.IsScalar() && (node.As<std::string>() == "true" || node.As<std::string>() == "false");
}

/// The type of the property is not known yet, so every notation becomes four numbers.
Vector4 ParseValue(const Node& node) {
    // A short list leaves the rest of (0, 0, 0, 1) in place: [2, 3] becomes (2, 3, 0, 1), and a
    // colour of three numbers is opaque.
    if (node.IsList()) {
        const std::vector<Node>& items = node.Items();
        if (items.size() < 2 || items.size() > 4) {
            node.Expected("two to four numbers");
        }
        Vector4 value(0.0f, 0.0f, 0.0f, 1.0f);
        for (size_t i = 0; i < items.size(); ++i) {
            value[static_cast<int>(i)] = items[i].As<float>();
        }
        return value;
    }
    if (node.As<std::string>().starts_with('#')) {
        const Color color = ParseColor(node);
        return {color.r, color.g, color.b, color.a};
    }
    // A single number fills all four places, so 0.5 gives (0.5, 0.5, 0.5, 0.5), and `true` gives
    // four ones. One number can therefore serve as an even scale.
    return Vector4(IsBoolean(node) ? static_cast<float>(node.As<bool>()) : node.As<float>());
}

struct Keys {
    std::vector<float> times;
    std::vector<Vector4> values;
    bool areBooleans = false;

    void Add(float seconds, const Node& value) {
        // Equal times pass. Two keys at one time make a jump, and from that moment on the later of
        // them counts.
        if (!times.empty() && seconds < times.back()) {
            value.Fail("expected the keys in rising order of time");
        }
        times.push_back(seconds);
        values.push_back(ParseValue(value));
        areBooleans = IsBoolean(value);
    }
};

// Reads keys at a fixed distance, written as one string of numbers. With `every` 0.5 and `values`
// "0 1 4" the keys lie at 0, 0.5 and 1 seconds.
Keys ReadEvenKeys(const Node& node) {
    node.AllowKeys({"every", "values", "ease"});
    const float interval = ParseSeconds(node["every"]);
    const std::string text = node["values"].As<std::string>();
    Keys keys;
    for (const std::string_view word : Split(Trim(text), ' ')) {
        const std::optional<float> number = ParseNumber<float>(word);
        if (!number || !std::isfinite(*number)) {
            node["values"].Expected("numbers with one space between them");
        }
        // Multiplying by the number of keys so far, rather than adding up intervals, keeps
        // rounding errors from piling up over a long list.
        keys.times.push_back(interval * static_cast<float>(keys.times.size()));
        keys.values.emplace_back(*number);
    }
    return keys;
}

// Tells three notations apart: a plain value or list is a single key at 0, a map with `every`
// holds evenly spaced keys, and any other map goes from times to values.
Keys ReadKeys(const Node& node) {
    Keys keys;
    if (!node.IsMap()) {
        keys.Add(0.0f, node);
    } else if (node.Find("every")) {
        keys = ReadEvenKeys(node);
    } else {
        for (const Node& key : node.Entries()) {
            // `ease` shares the map with the times, and would fail to parse as seconds.
            if (key.Key() != "ease") {
                keys.Add(ParseSeconds(key.KeyNode()), key);
            }
        }
    }
    // A map that holds nothing but `ease` ends here. `Curve` reads its first and last key without
    // asking whether there are any.
    if (keys.times.empty()) {
        node.Expected("at least one key");
    }
    return keys;
}

Curve ReadCurve(const Node& node) {
    Keys keys = ReadKeys(node);
    const Curve::Shape shape = node.IsMap() ? node.Get("ease", Curve::Shape::linear) : Curve::Shape::linear;
    // Booleans switch at their keys whatever `ease` says, since a value halfway between false and
    // true means nothing. Rotations are written as angles, which the curve turns into a quaternion
    // when sampled.
    return {std::move(keys.times), std::move(keys.values), keys.areBooleans ? Curve::Shape::step : shape,
            node.Key() == "rotation" ? Curve::Content::EulerAngles : Curve::Content::Numbers};
}

std::vector<ClipEvent> ReadEvents(const Node& list) {
    std::vector<ClipEvent> events;
    for (const Node& event : list.Items()) {
        event.AllowKeys({"at", "call", "with"});
        const Node* argument = event.Find("with");
        events.push_back({ParseSeconds(event["at"]), {event["call"].As<std::string>(), argument ? *argument : Node()}});
    }
    // `LastMomentOf` takes the last event for the latest, so the order matters. The stable sort
    // keeps events at the same time in the order in which they were written.
    std::ranges::stable_sort(events, {}, &ClipEvent::seconds);
    return events;
}

// The later of the last event and the last key: with an event at 1.2 and curves that end at 0.8 it
// is 1.2. A clip without either gets 0.
float LastMomentOf(const AnimationClip& clip) {
    float seconds = clip.events.empty() ? 0.0f : clip.events.back().seconds;
    for (const ClipCurve& curve : clip.curves) {
        seconds = std::max(seconds, curve.curve.EndSeconds());
    }
    return seconds;
}

// Gives model channels the kind of property name that written clips use, so that binding treats
// both alike. Blend shapes go by index, such as "shape.3".
std::string PropertyOf(const ModelChannel& channel) {
    switch (channel.property) {
        case ModelChannel::Property::Position: return "position";
        case ModelChannel::Property::Rotation: return "rotation";
        case ModelChannel::Property::Scale: return "scale";
        default: return "shape." + std::to_string(channel.blendShape);
    }
}

AnimationClip ClipOf(const ModelAnimation& animation) {
    // The length comes from the model, not from the last key, and there are no events.
    AnimationClip clip{animation.name, animation.seconds, {}, {}};
    for (const ModelChannel& channel : animation.channels) {
        const bool isRotation = channel.property == ModelChannel::Property::Rotation;
        clip.curves.push_back(
            {channel.path, PropertyOf(channel),
             Curve(channel.times, channel.values, channel.stepped ? Curve::Shape::step : Curve::Shape::linear,
                   isRotation ? Curve::Content::Quaternions : Curve::Content::Numbers)});
    }
    return clip;
}

std::shared_ptr<Asset> DecodeModelClips(const AssetSource& source) {
    const auto animations = source.store.Decode<ModelAnimations>(source.address);
    std::vector<AnimationClip> clips;
    std::ranges::transform(animations->All(), std::back_inserter(clips), ClipOf);
    return std::make_shared<ClipSet>(std::move(clips));
}

std::shared_ptr<Asset> DecodeWrittenClips(const AssetSource& source) {
    const Node document = source.ReadYaml();
    // The decoder refuses unknown keys here and in each clip, because `AnimationClip::Read` passes
    // over them.
    document.AllowKeys({"clips"});
    std::vector<AnimationClip> clips;
    for (const Node& clip : document["clips"].Entries()) {
        clip.AllowKeys({"length", "curves", "events"});
        clips.push_back(AnimationClip::Read(clip.Key(), clip));
    }
    return std::make_shared<ClipSet>(std::move(clips));
}

const AssetRegistration<ClipSet> MODEL_CLIPS({".glb", ".gltf"}, DecodeModelClips);
const AssetRegistration<ClipSet> WRITTEN_CLIPS({".yaml"}, DecodeWrittenClips);

} // namespace

float ParseSeconds(const Node& node) {
    const float seconds = node.As<float>();
    if (seconds < 0.0f) {
        node.Expected("seconds, not below 0");
    }
    return seconds;
}

// Splits at the first dot: "Door.Open" calls "Open" on the component named "Door", while "Open"
// goes to the whole object. A component that is not there and an action that nobody answers end in
// the same error.
void ActionCall::MakeOn(const GameObject& target) const {
    const size_t dot = action.find('.');
    bool wasAnswered = false;
    if (dot == std::string::npos) {
        wasAnswered = target.Invoke(action, argument);
    } else if (const Ref<Component> component = target.GetComponentNamed(action.substr(0, dot))) {
        wasAnswered = component->Invoke(action.substr(dot + 1), argument);
    }
    if (!wasAnswered) {
        Log::Error("An animation calls '{0}', which '{1}' does not offer.", action, target.Path());
    }
}

AnimationClip AnimationClip::Read(std::string name, const Node& node) {
    AnimationClip clip;
    clip.name = std::move(name);
    if (const Node* curves = node.Find("curves")) {
        clip.curves = ReadCurves(*curves);
    }
    if (const Node* events = node.Find("events")) {
        clip.events = ReadEvents(*events);
    }
    const Node* length = node.Find("length");
    // This has to come after the curves and events, from which the length is derived when none is
    // written. A written length wins, even if it is shorter than they are.
    clip.seconds = length ? ParseSeconds(*length) : LastMomentOf(clip);
    return clip;
}

// The outer keys name objects and the inner ones their properties, so one object can have several
// curves.
std::vector<ClipCurve> AnimationClip::ReadCurves(const Node& objects) {
    std::vector<ClipCurve> curves;
    for (const Node& object : objects.Entries()) {
        for (const Node& property : object.Entries()) {
            curves.push_back({object.Key(), property.Key(), ReadCurve(property)});
        }
    }
    return curves;
}

float AnimationClip::TimeAfter(double elapsed, bool loops) const {
    const double length = seconds;
    // With a length of 2, 5 elapsed seconds stand at 1 when looping and at 2 otherwise; 4 seconds
    // of a loop are back at 0. The check for a length above 0 matters because `fmod` by zero is
    // not a number; such a clip stays at 0.
    return static_cast<float>(loops && length > 0.0 ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

// Of clips with the same name the first is found. The pointer leads into this set and is good only
// as long as the set lives.
const AnimationClip* ClipSet::Find(std::string_view name) const {
    const auto clip = std::ranges::find(m_clips, name, &AnimationClip::name);
    return clip != m_clips.end() ? &*clip : nullptr;
}

} // namespace Engine

/*
 * Reads a timeline document into tracks and works out how much each clip counts at a given moment.
 * The decoder builds a `Timeline`, which has `Track::Read` pick a factory by type name and read
 * the clips one by one. Spans are kept here and the clips' own data in the derived track, matched
 * by index.
 */
#include "engine/animation/timeline.h"

#include "engine/animation/clip.h"

namespace Engine {
namespace {

std::map<std::string_view, Track::Factory>& Factories() {
    // Registrations run during static initialization, in no fixed order across source files, so
    // the map is made on first use. Its keys are views, so a registered name must outlive it.
    static std::map<std::string_view, Track::Factory> factories;
    return factories;
}

const AssetRegistration<Timeline> TIMELINES({".yaml"}, [](const AssetSource& source) {
    return std::make_shared<Timeline>(source.ReadYaml(), FieldContext(source.store));
});

} // namespace

void Track::Register(std::string_view type, Factory factory) {
    Factories().emplace(type, factory);
}

std::unique_ptr<Track> Track::Read(const Node& node, const FieldContext& context) {
    node.AllowKeys({"type", "name", "target", "clips"});
    const auto factory = Factories().find(node["type"].As<std::string>());
    if (factory == Factories().end()) {
        node["type"].Expected("the name of a kind of track");
    }
    std::unique_ptr<Track> track = factory->second();
    track->m_name = node.Get<std::string>("name", "");
    track->m_targetPath = node.Get<std::string>("target", ".");
    for (const Node& clip : node["clips"].Items()) {
        track->ReadClip(clip, context);
    }
    return track;
}

void Track::ReadClip(const Node& node, const FieldContext& context) {
    Span span;
    Fields fields;
    // The clip adds its own fields to the same `Fields` as the span, so one `Read` fills both.
    AddClip(fields("start", span.start)("length", span.length));
    fields.Read(node, context);
    // Equal starts pass: 0, 2, 2 is fine, but 2, 1 fails.
    if (span.length < 0.0f || span.start < (m_spans.empty() ? 0.0f : m_spans.back().start)) {
        node.Fail("expected clips in the order of their starts, and no seconds below 0");
    }
    m_spans.push_back(span);
    OnClipRead(node);
}

float Track::EndSeconds() const {
    // The last clip need not end last: spans of 0 to 5 and 1 to 2 give 5.
    float seconds = 0.0f;
    for (const Span& span : m_spans) {
        seconds = std::max(seconds, span.End());
    }
    return seconds;
}

// Fades between neighbours where they overlap. With clips at 0 to 4 s and 3 to 6 s, at 3.25 s the
// second has gained 0.25 and the first keeps 0.75.
float Track::WeightOf(size_t clip, float seconds) const {
    const auto handedOver = [seconds](const Span& from, const Span& to) {
        return seconds >= from.End() ? 1.0f : InverseLerp(to.start, std::max(to.start, from.End()), seconds);
    };
    const Span& span = m_spans[clip];
    // The end is exclusive, so of two clips that meet at 2 s only the later has weight there.
    if (seconds < span.start || seconds >= span.End()) {
        return 0.0f;
    }
    const float gained = clip > 0 ? handedOver(m_spans[clip - 1], span) : 1.0f;
    const float lost = clip + 1 < m_spans.size() ? handedOver(span, m_spans[clip + 1]) : 0.0f;
    return gained * (1.0f - lost);
}

Timeline::Timeline(const Node& document, const FieldContext& context) {
    document.AllowKeys({"length", "tracks"});
    for (const Node& track : document["tracks"].Items()) {
        m_tracks.push_back(Track::Read(track, context));
        m_seconds = std::max(m_seconds, m_tracks.back()->EndSeconds());
    }
    if (const Node* length = document.Find("length")) {
        // A stated length replaces the computed one, even if it is shorter.
        m_seconds = ParseSeconds(*length);
    }
}

} // namespace Engine

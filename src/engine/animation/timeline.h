#pragma once

#include <span>

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"

/// Lets timelines use this kind of `Track`. Goes into its .cpp file, inside its namespace.
#define ENGINE_TRACK(Type) static const ::Engine::TrackRegistration<Type> REGISTRATION_OF_##Type(#Type)

namespace Engine {

/// A row of clips in a timeline that all act on one object. Derive from `TrackOf` for a new kind.
class Track {
public:
    /// Brings the track's object to a moment of the timeline. Each run of a director has its own.
    using Mixer = std::function<void(GameObject& target, float seconds)>;
    using Factory = std::unique_ptr<Track> (*)();

    virtual ~Track() = default;

    static void Register(std::string_view type, Factory factory);
    /// Throws `ContentError`.
    static std::unique_ptr<Track> Read(const Node& node, const FieldContext& context);

    const std::string& Name() const { return m_name; }
    /// From the director's object.
    const std::string& TargetPath() const { return m_targetPath; }
    float EndSeconds() const;

    /// The track must outlive it.
    virtual Mixer CreateMixer() const = 0;

protected:
    struct Span {
        float start = 0.0f;
        float length = 0.0f;

        float End() const { return start + length; }
    };

    /// Adds a clip, and its fields to `fields`; they need only stay valid until `OnClipRead`.
    virtual void AddClip(Fields& fields) = 0;
    virtual void OnClipRead(const Node&) {}

    const Span& SpanOf(size_t clip) const { return m_spans[clip]; }
    float WeightOf(size_t clip, float seconds) const;

private:
    void ReadClip(const Node& node, const FieldContext& context);

    std::string m_name;
    std::string m_targetPath;
    /// In order of their starts.
    std::vector<Span> m_spans;
};

/// What a mixer is told of one clip in one frame.
template <typename Clip>
struct ClipInput {
    const Clip& clip;
    /// 0 outside the clip, exactly 1 while it plays alone, and in between where it overlaps another.
    float weight;
    /// Seconds since the clip's start: negative before it, and counting on after its end.
    float time;
    float length;

    /// How far the clip has played, within [0, 1].
    float Rate() const { return length > 0.0f ? Clamp01(time / length) : 1.0f; }
};

/// A track whose clips each hold a `Clip`, a struct with `Describe(Fields&)` and, if it wants to check what was read,
/// `OnLoaded(const Node&)`. Each run makes one `ClipMixer`, and in every frame calls its
/// `Mix(GameObject& target, std::span<const ClipInput<Clip>> inputs)` with one input for each clip.
template <typename Clip, typename ClipMixer>
class TrackOf : public Track {
public:
    Mixer CreateMixer() const override {
        return [this, mixer = ClipMixer(), inputs = std::make_shared<Inputs>()](GameObject& target,
                                                                                float seconds) mutable {
            inputs->clear();
            for (size_t i = 0; i < m_clips.size(); ++i) {
                inputs->push_back({m_clips[i], WeightOf(i, seconds), seconds - SpanOf(i).start, SpanOf(i).length});
            }
            mixer.Mix(target, *inputs);
        };
    }

private:
    using Inputs = std::vector<ClipInput<Clip>>;

    void AddClip(Fields& fields) override { m_clips.emplace_back().Describe(fields); }
    void OnClipRead([[maybe_unused]] const Node& node) override {
        if constexpr (requires(Clip clip) { clip.OnLoaded(node); }) {
            m_clips.back().OnLoaded(node);
        }
    }

    std::vector<Clip> m_clips;
};

template <typename T>
struct TrackRegistration {
    explicit TrackRegistration(std::string_view type) {
        Track::Register(type, []() -> std::unique_ptr<Track> { return std::make_unique<T>(); });
    }
};

/// The tracks that a `Director` plays, as docs/formats/animation.md describes them. Reading throws `ContentError`.
class Timeline : public Asset {
public:
    Timeline(const Node& document, const FieldContext& context);

    float Seconds() const { return m_seconds; }
    const std::vector<std::unique_ptr<Track>>& Tracks() const { return m_tracks; }

private:
    std::vector<std::unique_ptr<Track>> m_tracks;
    float m_seconds = 0.0f;
};

} // namespace Engine

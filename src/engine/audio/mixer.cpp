/*
 * Voices reach the output through three copies of the mix. The game's thread edits the handles and
 * rebuilds the staged state from them, Commit publishes that under the lock, and Pull takes its
 * own copy to render from. Pull alone moves the clock; BeginFrame and Commit read it at the Input
 * and Present phases.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/mix_renderer.h"
#include "engine/scene/world.h"

namespace Engine {

Mixer::Mixer() : m_renderer(std::make_unique<MixRenderer>()) {
    OnPhase(FramePhase::Input).Subscribe(m_subscriptions, [this] { BeginFrame(); });
    OnPhase(FramePhase::Present).Subscribe(m_subscriptions, [this] { Commit(); });
}

Mixer::~Mixer() = default;

void Mixer::Pull(std::span<float> interleaved) {
    MixTime from = 0;
    {
        const std::scoped_lock lock(m_mutex);
        m_pulled = m_committed;
        // Takes the old clock as this block's start while moving it on: 960 floats advance it by
        // 480 frames.
        from = std::exchange(m_clock, m_clock + std::ssize(interleaved) / MIX_CHANNELS);
    }
    m_renderer->Render(m_pulled, from, interleaved);
}

std::shared_ptr<Voice> Mixer::Play(Voice voice) {
    const auto spare = std::ranges::find_if(m_handles, &Handle::IsDropped);
    if (spare == m_handles.end()) {
        m_handles.push_back({0, std::make_shared<Voice>()});
    } else {
        // Voices are staged in the order they were played.
        std::rotate(spare, spare + 1, m_handles.end());
    }
    Handle& handle = m_handles.back();
    // A reused handle gets a fresh id, which tells its new voice from the previous one.
    handle.id = ++m_lastId;
    *handle.voice = std::move(voice);
    return handle.voice;
}

void Mixer::SetListener(const Vector3& position, const Quaternion& rotation) {
    m_listenerPosition = position;
    m_toListener = glm::inverse(rotation);
}

void Mixer::BeginFrame() {
    const std::scoped_lock lock(m_mutex);
    m_now = m_clock;
}

void Mixer::Commit() {
    // Only the voices are rebuilt; the reverb stays as last set.
    m_staged.voices.clear();

    const std::scoped_lock lock(m_mutex);
    for (const Handle& handle : m_handles) {
        if (handle.IsDropped()) {
            // It must not keep its clip in memory.
            handle.voice->clip = nullptr;
        } else {
            Stage(handle.id, *handle.voice);
        }
    }
    m_committed = m_staged;
}

void Mixer::Stage(std::uint64_t id, Voice& voice) {
    if (!voice.start) {
        // Written to the caller's voice, not the staged copy, so later commits keep the same
        // start.
        voice.start = m_clock;
    }
    if (voice.End() <= m_clock) {
        return;
    }
    Voice& staged = m_staged.voices.emplace_back(MixState::Entry{id, voice}).voice;
    // Only the copy turns listener-relative. The handle's position stays in world space, or each
    // commit would transform it again.
    if (staged.position) {
        staged.position = m_toListener * (*staged.position - m_listenerPosition);
    }
}

} // namespace Engine

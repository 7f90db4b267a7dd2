#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/voice.h"
#include "engine/base/math.h"
#include "engine/base/owner.h"

namespace Engine {

class MixRenderer;

/// What is to be heard, as of one frame of the game. Positions are relative to the listener.
struct MixState {
    struct Entry {
        std::uint64_t id = 0;
        Voice voice;
    };

    std::vector<Entry> voices;
    Reverb reverb;
};

/// Turns voices into one stereo signal. The game's thread changes voices freely, and a frame's changes are
/// committed together; the output pulls the signal, from any one thread, and the frames it has pulled are the audio
/// clock. A service of the engine. Whoever pulls must stop before the engine's services go.
class Mixer {
public:
    Mixer();
    ~Mixer();

    /// Fills `interleaved` with the next frames of the mix (left, right; MIX_RATE) and moves the clock on by as many.
    /// Silence costs no more than clearing the buffer.
    void Pull(std::span<float> interleaved);

    /// The voice sounds from the next commit until it ends or the handle is dropped. It must have a clip.
    [[nodiscard]] std::shared_ptr<Voice> Play(Voice voice);
    void SetListener(const Vector3& position, const Quaternion& rotation);
    void SetReverb(const Reverb& reverb) { m_staged.reverb = reverb; }

    /// The audio clock as this frame found it. It holds still for a frame, so that the times and play positions read
    /// in one frame agree to the sample.
    MixTime Now() const { return m_now; }

private:
    /// The mixer keeps every voice that it has handed out. One that nobody else holds any more has been dropped, and
    /// serves the next call to Play, so that a frame that starts a voice need not allocate.
    struct Handle {
        std::uint64_t id = 0;
        std::shared_ptr<Voice> voice;

        bool IsDropped() const { return voice.use_count() == 1; }
    };

    void BeginFrame();
    void Commit();
    void Stage(std::uint64_t id, Voice& voice);

    // The game's thread.
    Owner m_subscriptions;
    std::vector<Handle> m_handles;
    std::uint64_t m_lastId = 0;
    Vector3 m_listenerPosition{0.0f};
    Quaternion m_toListener = NO_ROTATION;
    MixState m_staged;
    MixTime m_now = 0;

    // Shared. The lock is never held while decoding or mixing.
    std::mutex m_mutex;
    MixState m_committed;
    MixTime m_clock = 0;

    // The pulling thread.
    MixState m_pulled;
    std::unique_ptr<MixRenderer> m_renderer;
};

} // namespace Engine

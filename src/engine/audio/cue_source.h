#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays one cue at a time, by name, from its object's position and through the bus. Adaptive controls shape it: of
/// those attached, the last one that the settings know holds. Unknown names do no harm. Silent while disabled.
class CueSource : public Component {
public:
    void Describe(Fields& fields) override { fields("m_volume", m_volume); }

    /// Replaces the cue that plays. An unknown cue ends at once.
    void Play(std::string_view cueName);
    void Stop() { m_voice = nullptr; }
    /// True from the call of `Play` until the cue has ended.
    bool IsPlaying() const;

    float Volume() const { return m_volume; }
    void SetVolume(float volume) { m_volume = volume; }

    /// These also change the cue that is playing.
    void AttachAdaptiveControl(std::string_view name);
    void DetachAdaptiveControl(std::string_view name);
    const std::vector<std::string>& AdaptiveControls() const { return m_controls; }

protected:
    void OnDisable() override { Stop(); }

private:
    void Settle() override;
    void ChooseTone();

    static constexpr Tone PLAIN_TONE{.reverb = 1.0f};

    float m_volume = 1.0f;
    std::vector<std::string> m_controls;
    Tone m_tone = PLAIN_TONE;
    std::shared_ptr<Voice> m_voice;
};

} // namespace Engine

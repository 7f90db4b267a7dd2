#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"

/// The audio clock, and the cues, adaptive controls and bus snapshots that `Settings/Audio` names.
namespace Engine::Audio {

/// Seconds of sound that had been mixed when this frame began. It runs with or without a sound card.
double Time();

/// Puts the bus into the named room at once. An unknown name means the neutral bus.
void ApplySnapshot(std::string_view name);

/// The clip of that name in one of the cue folders; null, with an error, when it is missing or faulty.
std::shared_ptr<AudioClip> FindCue(std::string_view name);

std::optional<Tone> FindAdaptiveControl(std::string_view name);

} // namespace Engine::Audio

/*
 * Measures the cost of mixing sound, once with nothing playing and once with eight looping voices.
 * Both benchmarks prepare a World and hand it to Mix, which steps it and pulls one frame's worth
 * of samples per iteration.
 */
#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/platform/desktop_system.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr int FRAMES_PER_SECOND = 60;

/// Mixes frame after frame, and reports the share of one core that playing in real time takes.
void Mix(benchmark::State& state, World& world) {
    Mixer& mixer = Service<Mixer>();
    // Dividing first gives a whole number of samples per channel: a rate of 48000 would make 800
    // for each frame.
    std::vector<float> samples(MIX_RATE / FRAMES_PER_SECOND * MIX_CHANNELS);
    // This clock counts the CPU time of the whole process, so work on other threads is included.
    const std::clock_t start = std::clock();
    for ([[maybe_unused]] const auto iteration : state) {
        world.Step(1.0f / FRAMES_PER_SECOND);
        mixer.Pull(samples);
    }
    // For example, 600 iterations stand for 10 seconds of sound; if they took 0.05 seconds of CPU,
    // the counter reads 0.5.
    const double secondsMixed = static_cast<double>(state.iterations()) / FRAMES_PER_SECOND;
    const double secondsSpent = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["percent_of_core"] = 100.0 * secondsSpent / secondsMixed;
}

void MixSilence(benchmark::State& state) {
    World world;
    Mix(state, world);
}

void MixThreeLayersAVoiceAndFourPlacedEffects(benchmark::State& state) {
    World world({.contentFolders = {BundledContentFolder()}});
    Audio::ApplySnapshot("110Crossing");
    std::vector<std::shared_ptr<Voice>> voices;
    const auto loop = [&voices](std::string_view address, std::optional<Vector3> position, const Tone& tone) {
        voices.push_back(Service<Mixer>().Play(
            {.clip = Assets::Load<AudioClip>(address), .loop = true, .tone = tone, .position = position}));
    };
    for (const int layer : {0, 1, 2}) {
        loop(Format("Audio/BGM/00/00_{0}_02", layer), std::nullopt, {});
    }
    loop("Audio/Voice/300/BLC_9001", Vector3(-2, 0, 6), Audio::FindAdaptiveControl("D_BLC").value());
    // The number picks the clip and also its place from left to right: 5 loads "0005" at x = -5,
    // and 18 stands at x = 8.
    for (const int effect : {5, 8, 14, 18}) {
        loop(Format("Audio/SE/{0:D4}", effect), Vector3(effect - 10, 0, 12), {.reverb = 1.0f});
    }
    Mix(state, world);
}

BENCHMARK(MixSilence)->Unit(benchmark::kMicrosecond);
BENCHMARK(MixThreeLayersAVoiceAndFourPlacedEffects)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine

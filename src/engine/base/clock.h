#pragma once

#include <cstdint>

/// Game time. It stands still within a frame, and moves only by the frame lengths that the loop reports: measured ones
/// in a window, fixed ones headless.
namespace Engine::Time {

/// Seconds that this frame lasts, with and without the time scale.
float Delta();
float UnscaledDelta();
/// Seconds since the engine started, with and without the time scale.
double Now();
double UnscaledNow();
/// The number of the current frame; the first is 1.
std::int64_t Frame();

float Scale();
/// Takes effect in the next frame. 0 stops game time.
void SetScale(float scale);

/// For the frame loop.
void BeginFrame(float seconds);

} // namespace Engine::Time

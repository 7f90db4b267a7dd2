#pragma once

#include <cstdint>

/// The running engine's random numbers. They follow from the seed alone, on every platform; it is 0 until set.
namespace Engine::Random {

void Seed(std::uint64_t seed);
/// Uniform in [0, 1].
float Value();
/// Uniform in [lowest, highest].
float Range(float lowest, float highest);
/// Uniform in [first, end); `first` when that range is empty.
int Range(int first, int end);

} // namespace Engine::Random

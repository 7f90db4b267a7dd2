#include "engine/base/random.h"

#include <random>

#include "engine/base/services.h"

namespace Engine::Random {
namespace {

// The standard fixes this engine's output but not that of its distributions, so the ranges are derived here.
struct Source {
    std::mt19937_64 next{0};
};

} // namespace

void Seed(std::uint64_t seed) {
    Service<Source>().next.seed(seed);
}

float Value() {
    constexpr std::uint64_t STEPS = 1 << 24;
    return static_cast<float>(Service<Source>().next() % (STEPS + 1)) / STEPS;
}

float Range(float lowest, float highest) {
    return lowest + (highest - lowest) * Value();
}

int Range(int first, int end) {
    const std::int64_t count = std::int64_t{end} - first;
    return count > 0 ? static_cast<int>(first + static_cast<std::int64_t>(Service<Source>().next() % count)) : first;
}

} // namespace Engine::Random

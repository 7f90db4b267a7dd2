/*
 * Keeps all game time in one Clock service, which BeginFrame advances and the getters only read.
 */
#include "engine/base/clock.h"

#include <algorithm>

#include "engine/base/services.h"

namespace Engine::Time {
namespace {

struct Clock {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    // The totals are doubles because a float beyond 262144 seconds can only move in steps of 1/32.
    double now = 0.0;
    double unscaledNow = 0.0;
    std::int64_t frame = 0;
    float scale = 1.0f;
};

} // namespace

float Delta() {
    return Service<Clock>().delta;
}

float UnscaledDelta() {
    return Service<Clock>().unscaledDelta;
}

double Now() {
    return Service<Clock>().now;
}

double UnscaledNow() {
    return Service<Clock>().unscaledNow;
}

std::int64_t Frame() {
    return Service<Clock>().frame;
}

float Scale() {
    return Service<Clock>().scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, so game time never runs backwards.
    Service<Clock>().scale = std::max(0.0f, scale);
}

void BeginFrame(float seconds) {
    Clock& clock = Service<Clock>();
    clock.unscaledDelta = seconds;
    // The scale is applied to this step alone; changing it later leaves the time already summed
    // untouched.
    clock.delta = seconds * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

} // namespace Engine::Time

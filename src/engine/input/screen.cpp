/*
 * Keeps the picture's size in one shared service, which Resize replaces whole and the other
 * functions read afresh on each call.
 */
#include "engine/input/screen.h"

#include <algorithm>

#include "engine/base/services.h"

namespace Engine::Screen {
namespace {

struct Extent {
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
};

} // namespace

int Width() {
    return Service<Extent>().width;
}

int Height() {
    return Service<Extent>().height;
}

Vector2 Size() {
    return {Width(), Height()};
}

Vector2 PointAt(Vector2 fraction) {
    // At 1280x720, the fraction (0.25, 0.25) becomes (320, 540).
    return Vector2(fraction.x, 1 - fraction.y) * Size();
}

void Resize(int width, int height) {
    Service<Extent>() = {std::max(width, 1), std::max(height, 1)};
}

} // namespace Engine::Screen

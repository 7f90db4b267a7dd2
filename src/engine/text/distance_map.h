#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

/// One straight piece of a closed outline.
struct OutlineSegment {
    Vector2 from;
    Vector2 to;
};

/// A shape sampled as its distance to the outline, which stays sharp when magnified. A texel is half its range on the
/// outline, full at `spread` texels inside and zero at `spread` texels outside.
struct DistanceMap {
    /// The lower left corner, in the outline's units.
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    /// Rows from the bottom up.
    std::vector<uint8_t> texels;
};

/// Samples an outline given in texels, filled by the non-zero winding rule, with a margin of `spread` all round.
DistanceMap SampleDistances(std::span<const OutlineSegment> outline, int spread);

} // namespace Engine

#pragma once

#include "data/definitions/game_define.h"
#include "foundation/engine_types.h"

namespace Halvern {

class MemoryModeManager;

/// One bubble: it pops up over a head, stays a moment and fades away.
class EmotionImage : public Engine::Component {
public:
    ENGINE_NESTED_ENUM(Types, Angry0, Angry1, Angry2, Ase0, Attention, Doyo, Explanation, Guru, Heart, Impatience,
                       Kirakira, MAgazine, O, Smile, Surprised, Count);
};

/// Hands out the bubbles among its children in turn. For a character or figure that is missing it logs a warning and
/// shows nothing.
class EmotionImageGenerator : public Engine::Component {
public:
    /// `offset` moves the bubble along its own axes.
    void Generate(EmotionImage::Types type, CharaID charaID, const Vector3& offset);
    /// The monochrome bubble, over a figure of memory mode.
    void GenerateMono(const MemoryModeManager& manager, EmotionImage::Types type, CharaID charaID,
                      const Vector3& offset);
};

} // namespace Halvern

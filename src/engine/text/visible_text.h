#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/text/text_block.h"

namespace Engine {

struct VisibleText : ReadableText {
    Ref<GameObject> object;
};

/// The labels that a player can see now: active, not transparent, not clipped away and in the view of a camera that
/// draws to the screen. Whether something else stands in front of them is not tested. Needs no drawing.
std::vector<VisibleText> FindVisibleTexts();

} // namespace Engine

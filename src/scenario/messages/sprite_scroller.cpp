/*
 * Places its object from a wrapped loop position in each update.
 */
#include "scenario/messages/sprite_scroller.h"

namespace Halvern {

ENGINE_COMPONENT(SpriteScroller);

void SpriteScroller::OnUpdate(float delta) {
    const Vector2 direction(Object().LocalEulerAngles().y != 0 ? -1 : 1, 1);
    // fract also wraps backward travel: -0.1 becomes 0.9.
    _texPos = glm::fract(_texPos + direction * scrollSpeed * delta);
    Object().SetLocalPosition({scrollSize.x * (_texPos.x - 0.5f), scrollSize.y * _texPos.y, 0});
}

} // namespace Halvern

/*
 * Draws a share of a whole by sizing the front sprite against the back one.
 */
#include "core/platform/progress_bar_sprite_set.h"

namespace Halvern {

ENGINE_COMPONENT(ProgressBarSpriteSet);

void ProgressBarSpriteSet::Describe(Engine::Fields& fields) {
    fields("_backSprite", _backSprite)("_frontSprite", _frontSprite)("_stretchMode", _stretchMode);
}

void ProgressBarSpriteSet::SetVisible(bool isVisible) {
    _backSprite->SetEnabled(isVisible);
    _frontSprite->SetEnabled(isVisible);
}

void ProgressBarSpriteSet::SetValue(float percentage) {
    // Only the stretched axis shrinks: horizontally, 0.25 of a 2 by 0.5 back sprite gives 0.5 by
    // 0.5.
    const Vector2 share(_stretchMode == StretchModes::Horizontal ? percentage : 1,
                        _stretchMode == StretchModes::Vertical ? percentage : 1);
    _frontSprite->SetSize(MaxSize() * share);
}

} // namespace Halvern

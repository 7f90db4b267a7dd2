#pragma once

#include <memory>

#include "engine/animation/animator.h"
#include "engine/ui/ui_image.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// The mark after a finished line: an animated one while a tap is awaited, a still one while lines advance by
/// themselves. Its object has a rectangle and an animator, and is active only while the mark shows.
class MessageWindowWaitIcon : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsAutoPlay() const { return _sprite->GetSprite() == _autoPlayIcon; }
    void ChangeIcon(bool autoPlay);
    /// Each style adds an offset of its own.
    void SetPosition(const Vector3& position);
    void SetAlpha(float alpha) { _sprite->SetColor(_sprite->GetColor().WithAlpha(alpha)); }

private:
    void OnEnable() override { SetAnimated(!IsAutoPlay()); }
    void OnDisable() override { SetAnimated(false); }
    void SetAnimated(bool isAnimated);

    Ref<Engine::UIImage> _sprite;
    std::shared_ptr<Engine::Sprite> _defaultWaitIcon;
    std::shared_ptr<Engine::Sprite> _autoPlayIcon;
    Vector3 defaultOffset{0, -22, 0};
    Vector3 autoPlayOffset{0, -22, 0};
    /// The sizes of the rectangle.
    Vector2 defaultScale{30, 30};
    Vector2 autoPlayScale{105.3f, 38.7f};

    Vector3 _currentPos{0};
};

} // namespace Halvern

#pragma once

#include "engine/render/sprite.h"
#include "foundation/engine_types.h"

namespace Engine {
class Button;
class UIImage;
} // namespace Engine

namespace Halvern {
class VRPlatformNone;
}

namespace Halvern::Brannock {

/// Switches its object on or off as it wakes, by whether this is the mobile edition.
class PlatformActiveSetter : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("_isNormal", _isNormal)("_isMobile", _isMobile); }

private:
    void Awake() override;

    bool _isNormal = false;
    bool _isMobile = false;
};

/// Places its rectangle as it wakes, by whether this is the mobile edition.
class PlatformPositionSetter : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    Vector3 _normalPosition{0.0f};
    Vector3 _mobilePosition{0.0f};
};

/// A control's picture at rest, and while it is highlighted, pressed or selected.
struct SpriteType {
    void Describe(Engine::Fields& fields) { fields("normal", normal)("select", select); }

    std::shared_ptr<Engine::Sprite> normal;
    std::shared_ptr<Engine::Sprite> select;
};

/// Gives the button or image on its object the pictures for the player's input device. In this edition those are
/// always the mobile ones.
class PlatformImageController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const std::shared_ptr<Engine::Sprite>& GetSprite(bool isSelect) const;
    /// The player rig's platform, if that is the phone's.
    static Ref<VRPlatformNone> PlatformNone();

private:
    void Awake() override;
    void Update() override;

    SpriteType switchSprite;
    SpriteType mobileSprite;
    SpriteType xBoxSprite;
    SpriteType psSprite;
    SpriteType keybordSprite;
    bool _isTouchOrButton = true;
    Ref<Engine::UIImage> m_image;
    Ref<Engine::Button> m_button;
};

} // namespace Halvern::Brannock

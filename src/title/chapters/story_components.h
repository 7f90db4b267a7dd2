#pragma once

#include "characters/look/generic_look_target_ik.h"
#include "characters/props/dynamic_prop.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

/// What gives the endings, and a few moments of the story, their particular behaviour.
namespace Halvern {

/// Lets the eye see further for as long as its scene lasts.
class StartFirstEnding : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("EndingCameraFarClipPlane", EndingCameraFarClipPlane); }

private:
    void Start() override;
    void OnDestroy() override;

    float EndingCameraFarClipPlane = 3000.0f;
    Ref<Engine::Camera> MainCamera;
    float DefaultFarClipPlane = 0.0f;
};

/// Unlocks the achievement of the last chapter.
class FinalFlagEnabler : public Engine::Component {
    void Start() override;
};

/// On the prop of the final choice. The prop's action 0 answers whether the true route is open, as the last selection:
/// 1 or 0. Action 1 makes the player's hand follow the pointer on option 1 until the next choice ends.
class FinalSelectionController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields("_motionIdNormal", _motionIdNormal)("_motionIdSelf", _motionIdSelf);
    }

    /// Once all five character endings have been reached.
    static bool IsTrueRouteAvailable();

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void ArmHandMotion() const;

    /// The hand's motions away from, and on, option 1.
    int _motionIdNormal = 0;
    int _motionIdSelf = 0;
};

/// Makes a figure that no scenario directs look at the player.
class SetLookAtPlayer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("genericLookAt", genericLookAt); }

private:
    void Start() override;

    Ref<GenericLookTargetIK> genericLookAt;
};

/// Fills the panel that teaches paging with the device's picture, when it is first shown.
class FirstHelpPropController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Fill() const;

    Ref<DynamicProp> _prop;
    Ref<Engine::UIImage> _targetImage;
    Ref<Engine::Label> _targetText;
    std::string _spriteKeyPrefix = "Help.";
    std::string _stringKeyNext = "Help.PressToNext";
};

/// Marks a prop for those who edit its scene. It does nothing in play.
class DelphyShowerGuard : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("_prop", _prop); }

private:
    Ref<BaseProp> _prop;
};

} // namespace Halvern

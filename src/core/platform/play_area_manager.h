#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/app/requester_set.h"
#include "core/platform/base_vr_platform.h"
#include "core/platform/hand_object.h"
#include "core/platform/head_object.h"
#include "core/platform/tracking_object_components.h"
#include "engine/scene/layers.h"
#include "engine/scene/prefab.h"
#include "foundation/singleton_component.h"

namespace Halvern {

class PlayAreaMover;
class PlayAreaWarnObject;

/// The player rig: the two cameras, the head and the hands. It lives in a permanent scene, and scenes move it with a
/// `PlayAreaPositioner`.
///
/// When it wakes it makes the platform's component and hangs its own head and hands on the platform's. When that fails
/// the reason is logged, `IsSucceedInitialize` stays false and the program ends with status 1.
class PlayAreaManager : public SingletonComponent<PlayAreaManager> {
public:
    /// How much the cameras show: each mode shows less than the one before it.
    ENGINE_NESTED_ENUM(LayerModes, Normal, BokeSphere, InFade, Minimum, Nothing, MAX);

    void Describe(Engine::Fields& fields) override;

    Ref<GameObject> MyTransform() const { return Object(); }
    /// The platform's own object, in which the head moves.
    Ref<GameObject> VRAreaTransform() const { return _currentComponent->Object(); }
    Ref<GameObject> HeadTransform() const { return _currentComponent->headComponent; }
    Ref<Engine::Camera> EyeCamera() const { return _currentComponent->eyeCameraComponent; }
    Ref<Engine::Camera> UICamera() const { return _currentComponent->uiCameraComponent; }
    Ref<GameObject> CameraAnchorTransform() const;
    Ref<Halvern::HeadObject> HeadObject() const;
    Ref<HandObject> LeftHandObject() const;
    Ref<HandObject> RightHandObject() const;
    Ref<PlayAreaWarnObject> WarnObject() const;

    Ref<BaseVRPlatform> InputVR() const { return m_platform; }
    VRDeviceDefine::PlatformType LoadedVR() const { return m_loadedVR; }
    /// Whether the platform is a headset.
    bool IsVRLoaded() const;
    bool IsSucceedInitialize() const { return m_isSucceedInitialize; }
    VRDeviceDefine::DeviceType CurrentDeviceType() const { return m_platform->CurrentDeviceType(); }
    bool IsPlatformOutOfBoundary() const { return m_platform->IsOutOfBoundary(); }

    const Property<bool>& IsOutOfBoundary() const;
    /// The radius of the play area.
    float BoundaryRange() const;
    void SetBoundaryRange(float range);
    void ResetBoundaryRange();

    void SetClearColor(const Color& color) { EyeCamera()->SetClearColor(color); }
    /// Takes the rig out of a scene that is about to be unloaded. It keeps its place in the world.
    void BackToInitialParent();
    /// Puts the rig at the top of the scene that it lives in. It keeps its place in the world.
    void ToSceneRoot();

    /// The highest mode that anyone asks for is the current one. A requester that is destroyed asks no more.
    void RequestLayerMode(const Engine::Owner& requester, LayerModes mode);
    void DisposeLayerMode(const Engine::Owner& requester, LayerModes mode);
    LayerModes CurrentLayerMode() const { return _currentLayerMode; }

    void ToggleLaserVisible(bool isVisible);
    /// While anyone needs them, the lasers show even when they hit nothing.
    void AddLaserNeed(const Engine::Owner& requester);
    void RemoveLaserNeed(const Engine::Owner& requester);

    void PrepareAchievement(AchievementDefine::Keys key) { m_platform->PrepareAchievement(key); }
    void UnlockAchievement(AchievementDefine::Keys key) { m_platform->UnlockAchievement(key); }
    void ClearAllAchievements() { m_platform->ClearAllAchievements(); }
    /// The platform's answers; false without a platform.
    bool OnBeforeSave(GameData& data, int targetId) { return m_platform && m_platform->OnBeforeSave(data, targetId); }
    bool OnAfterSave(GameData& data, int targetId) { return m_platform && m_platform->OnAfterSave(data, targetId); }

    bool IsLanguageProhibited(Languages) const { return false; }
    /// The start-up's language check. As no language is prohibited, it changes nothing.
    void CheckLanguage() const;

private:
    static constexpr size_t MODE_COUNT = static_cast<size_t>(LayerModes::MAX);

    void InitializeOnAwake() override;
    void Start() override;
    void LateUpdate() override;

    void ActivateVRDevice();
    void SetLoadedVRFromString();
    void InstantiatePlatform();
    void InitializePlatform();
    void AttachTrackingObjects();
    void InitMisc();

    void OnToggleBusy(bool isBusy);
    /// The requesters of a mode; none, after logging, for a number that is no mode.
    RequesterSet<>* RequestsOf(LayerModes mode);
    void RefreshLayerMode();
    void RefreshLaserNeed();

    /// By `PlatformType`. The first is the one without a headset, and stands in for any that is missing.
    std::vector<std::shared_ptr<Engine::Prefab>> _platformTemplates;
    /// The rig's own head and hands.
    Ref<TrackingObjectComponents> userTrackComponent;
    float _cameraFarClip = 2000;
    float _cameraNearClip = 0.01f;
    /// What the eye camera and the UI camera show in each mode.
    std::array<Engine::LayerMask, MODE_COUNT> _layerSettings{};
    std::array<Engine::LayerMask, MODE_COUNT> _uiLayerSettings{};

    Ref<GameObject> _initialParent;
    Ref<Engine::Scene> m_homeScene;
    Ref<TrackingObjectComponents> _currentComponent;
    Ref<PlayAreaMover> _mover;
    LayerModes _currentLayerMode = LayerModes::Normal;
    std::array<RequesterSet<>, MODE_COUNT> _changeLayerRequestLists;
    RequesterSet<> _needLaserList;
    VRDeviceDefine::PlatformType m_loadedVR = VRDeviceDefine::PlatformType::Disabled;
    bool m_isSucceedInitialize = false;
    Ref<BaseVRPlatform> m_platform;
};

} // namespace Halvern

/*
 * Builds the player's rig around a platform and then runs what the game shares of it: the layers
 * that the cameras draw, the lasers and the rig's place in the scene. On awake, ActivateVRDevice
 * picks the platform, creates it, hangs head and hands under it and sets up the cameras, each step
 * relying on the ones before. After that, layer modes and lasers follow sets of requesters: a
 * change in a set triggers a refresh, and LateUpdate drops requesters that were destroyed without
 * withdrawing.
 */
#include "core/platform/play_area_manager.h"

#include "core/app/master_manager.h"
#include "core/platform/play_area_mover.h"
#include "data/game_data.h"
#include "engine/base/strings.h"
#include "engine/platform/application.h"
#include "engine/platform/xr.h"
#include "engine/render/quality.h"
#include "engine/scene/scenes.h"

namespace Halvern {
namespace {

using VRDeviceDefine::PlatformType;

/// The UI camera's own, as screen canvases stand just in front of it.
constexpr float UI_NEAR_CLIP = 0.01f;

// The names must match exactly, letter case included; any other name counts as unsupported.
PlatformType PlatformOfDevice(std::string_view name) {
    if (name == "Oculus") {
        return PlatformType::Oculus;
    }
    if (name == "OpenVR") {
        return PlatformType::OpenVR;
    }
    return name == "PlayStationVR" ? PlatformType::Playstation : PlatformType::Unsupported;
}

} // namespace

ENGINE_COMPONENT(PlayAreaManager);

void PlayAreaManager::Describe(Engine::Fields& fields) {
    fields("_platformTemplates", _platformTemplates)("userTrackComponent", userTrackComponent);
    fields("_cameraFarClip", _cameraFarClip)("_cameraNearClip", _cameraNearClip);
    fields("_layerSettings", _layerSettings)("_uiLayerSettings", _uiLayerSettings);
}

void PlayAreaManager::InitializeOnAwake() {
    // Parent and scene are noted before anything can move the rig, as BackToInitialParent and
    // ToSceneRoot lead back to them.
    _initialParent = Object().Parent();
    m_homeScene = Object().OwningScene();
    _mover = GetComponent<PlayAreaMover>();
    Engine::Guarded([this] { ActivateVRDevice(); });
    // The flag is set by the last step of ActivateVRDevice but for its log line, so an exception
    // in any earlier step leaves it false and ends here.
    if (!m_isSucceedInitialize) {
        Engine::Application::Fail("The game cannot start: its platform could not be set up.");
        // The first runs around the rig all lean on the platform, and their complaints would bury the cause.
        Object().OwningScene()->Root().SetActive(false);
    }
}

void PlayAreaManager::ActivateVRDevice() {
    SetLoadedVRFromString();
    // Only reported, not fatal: the set-up goes on, since the flat screen has a platform of its
    // own.
    if (!IsVRLoaded()) {
        Log::Error("No VR Loaded!");
    }
    InstantiatePlatform();
    InitializePlatform();
    AttachTrackingObjects();
    // Comes after the attaching, so that the mover starts from a rig whose head and hands already
    // hang under the platform's.
    _mover->InitTransforms(VRAreaTransform(), EyeCamera()->Object());
    InitMisc();

    m_isSucceedInitialize = true;
    Log::Info("VR Platform '<b>{0}</b>' Load Complete (Device: <b>{1}</b>, Mobile: <b>{2}</b>)", m_loadedVR,
              m_platform->CurrentDeviceType(), m_platform->IsMovileDevice());
}

void PlayAreaManager::SetLoadedVRFromString() {
    const auto& xr = Engine::Service<Engine::XRSettings>();
    // With XR switched off the device's name is not looked at, and the type is Disabled rather
    // than Unsupported.
    m_loadedVR = xr.enabled ? PlatformOfDevice(xr.loadedDeviceName) : PlatformType::Disabled;
    if (m_loadedVR == PlatformType::Unsupported) {
        Log::Error("サポートされていないVR: {0}", xr.loadedDeviceName);
    }
}

void PlayAreaManager::InstantiatePlatform() {
    const auto templateFor = [this](PlatformType type) {
        const auto index = static_cast<size_t>(type);
        // The list is indexed by the number of the platform type, so its order must follow the
        // enum. A list that is too short gives the same null as an empty slot.
        return index < _platformTemplates.size() ? _platformTemplates[index] : nullptr;
    };
    std::shared_ptr<Engine::Prefab> prefab = templateFor(m_loadedVR);
    if (!prefab) {
        Log::Error("Prefab for VR Platform '<b>{0}</b>' is missing. Non-VR Component will be loaded.", m_loadedVR);
        // Only the prefab falls back to the flat screen's; m_loadedVR keeps the detected type, and
        // IsVRLoaded goes on answering by that.
        prefab = templateFor(PlatformType::Disabled);
    }

    try {
        // Without even the fallback prefab the platform is null and ends in the exception below,
        // just like a prefab that lacks the component.
        m_platform = prefab ? prefab->Instantiate(Object())->GetComponent<BaseVRPlatform>() : nullptr;
    } catch (const std::exception& failure) {
        // Logged here, where the platform's type is known, and thrown on so that the set-up counts
        // as failed.
        Log::Error("VR Platform '<b>{0}</b>' Instantiating Error.", m_loadedVR);
        Log::Exception(failure);
        throw;
    }
    if (!m_platform) {
        Log::Error("Component for VR Platform '<b>{0}</b>' is missing.", m_loadedVR);
        throw MissingVRPlatformComponentException();
    }
}

void PlayAreaManager::InitializePlatform() {
    try {
        // A platform that reports itself as not implemented is only logged and the set-up
        // continues with it; any other exception ends the set-up.
        m_platform->OnInitialize();
    } catch (const NotImplementedVRPlatformException& failure) {
        Log::Error("VR Platform '<b>{0}</b>' is not implemented.\n{1}", m_loadedVR, failure.what());
    } catch (const std::exception& failure) {
        Log::Error("VR Platform '<b>{0}</b>' Initialization Error by {1}\n{2}", m_loadedVR,
                   Engine::ShortTypeName(typeid(failure)), failure.what());
        throw;
    }
}

void PlayAreaManager::AttachTrackingObjects() {
    _currentComponent = m_platform->GetComponent<TrackingObjectComponents>();
    // A platform without tracking objects is allowed, and leaves head and hands where they are in
    // the rig.
    if (!_currentComponent) {
        return;
    }
    const auto attachHand = [this](GameObject& hand, const Ref<GameObject>& tracked) {
        hand.SetParent(tracked, false);
        // Multiplied from the right, the offset pitches the hand about its own axis, on top of the
        // rotation it already has. The head gets no such offset.
        hand.SetLocalRotation(hand.LocalRotation() * Engine::FromEuler(m_platform->PitchControllerOffset(), 0, 0));
    };
    userTrackComponent->headComponent->SetParent(_currentComponent->headComponent, false);
    attachHand(*userTrackComponent->leftHandComponent, _currentComponent->leftHandComponent);
    attachHand(*userTrackComponent->rightHandComponent, _currentComponent->rightHandComponent);
}

void PlayAreaManager::InitMisc() {
    Engine::Quality::SetAntiAliasing(m_platform->AntiAiliasRate());
    // The eye-texture scale is a headset's; the flat screen draws the picture at its own resolution.
    EyeCamera()->SetFarClip(_cameraFarClip);
    EyeCamera()->SetNearClip(_cameraNearClip);
    UICamera()->SetFarClip(_cameraFarClip);
    UICamera()->SetNearClip(UI_NEAR_CLIP);
    // Gives both cameras their masks from the start, before anyone has requested a mode.
    RefreshLayerMode();
}

void PlayAreaManager::Start() {
    const MasterManager& master = *MasterManager::Instance();
    master.OnToggleBusyProcess().Subscribe(*this, [this](bool isBusy) { OnToggleBusy(isBusy); });
    // The property hands its present value to a new subscriber, and Skip(1) drops that, so the
    // platform hears of changes only. The check inside covers a set-up that failed before there
    // was a platform.
    master.ReactiveSpoilerMode().Skip(1).Subscribe(*this, [this](bool isSpoiler) {
        if (m_platform) {
            m_platform->OnChangeSpoilerMode(isSpoiler);
        }
    });
    AchievementDefine::FlagToKeys(GameData::Instance()->FlagActivatedObservable())
        .Filter([](AchievementDefine::Keys key) { return key != AchievementDefine::Keys::Null; })
        .Subscribe(*this, [this](AchievementDefine::Keys key) { UnlockAchievement(key); });
}

void PlayAreaManager::LateUpdate() {
    for (RequesterSet<>& requesters : _changeLayerRequestLists) {
        // A destroyed requester can no longer withdraw, and without this its request would hold
        // the mode for good.
        if (requesters.RemoveDestroyed()) {
            RefreshLayerMode();
        }
    }
    if (_needLaserList.RemoveDestroyed()) {
        RefreshLaserNeed();
    }
}

// The manager requests the mode in its own name, so the end of the busy time withdraws just this
// request, and Minimum stays if someone else has asked for it. The lasers have no such count: the
// end shows them whoever hid them before.
void PlayAreaManager::OnToggleBusy(bool isBusy) {
    if (isBusy) {
        m_platform->OnStartBusy();
        RequestLayerMode(*this, LayerModes::Minimum);
    } else {
        m_platform->OnEndBusy();
        DisposeLayerMode(*this, LayerModes::Minimum);
    }
    ToggleLaserVisible(!isBusy);
}

Ref<GameObject> PlayAreaManager::CameraAnchorTransform() const {
    return _mover->Anchor();
}

Ref<HeadObject> PlayAreaManager::HeadObject() const {
    return userTrackComponent->headComponent->GetComponent<Halvern::HeadObject>();
}

Ref<HandObject> PlayAreaManager::LeftHandObject() const {
    return userTrackComponent->leftHandComponent->GetComponent<HandObject>();
}

Ref<HandObject> PlayAreaManager::RightHandObject() const {
    return userTrackComponent->rightHandComponent->GetComponent<HandObject>();
}

Ref<PlayAreaWarnObject> PlayAreaManager::WarnObject() const {
    return _mover->WarnObject();
}

bool PlayAreaManager::IsVRLoaded() const {
    return m_loadedVR != PlatformType::Disabled && m_loadedVR != PlatformType::Unsupported;
}

const Property<bool>& PlayAreaManager::IsOutOfBoundary() const {
    return _mover->IsOutOfBoundary();
}

float PlayAreaManager::BoundaryRange() const {
    return _mover->BoundaryRange();
}

void PlayAreaManager::SetBoundaryRange(float range) {
    _mover->SetBoundaryRange(range);
}

void PlayAreaManager::ResetBoundaryRange() {
    _mover->ResetBoundaryRange();
}

void PlayAreaManager::BackToInitialParent() {
    Object().SetParent(_initialParent);
}

void PlayAreaManager::ToSceneRoot() {
    // If the home scene is gone or unloaded, the rig stays under its present parent.
    if (m_homeScene && m_homeScene->IsLoaded()) {
        Object().SetParent(&m_homeScene->Root());
    }
}

RequesterSet<>* PlayAreaManager::RequestsOf(LayerModes mode) {
    // As an unsigned number a negative mode becomes a huge one, so the single comparison below
    // catches both ends. Callers take the null as nothing to do.
    const auto index = static_cast<size_t>(mode);
    if (index >= _changeLayerRequestLists.size()) {
        Log::Error("PlayAreaManager: レイヤーモード {0} はありません", mode);
        return nullptr;
    }
    return &_changeLayerRequestLists[index];
}

void PlayAreaManager::RequestLayerMode(const Engine::Owner& requester, LayerModes mode) {
    // The cameras are touched only when Add reports a change in the set.
    if (RequesterSet<>* requests = RequestsOf(mode); requests && requests->Add(requester)) {
        RefreshLayerMode();
    }
}

void PlayAreaManager::DisposeLayerMode(const Engine::Owner& requester, LayerModes mode) {
    if (RequesterSet<>* requests = RequestsOf(mode); requests && requests->Remove(requester)) {
        RefreshLayerMode();
    }
}

void PlayAreaManager::RefreshLayerMode() {
    size_t mode = MODE_COUNT - 1;
    // The highest mode with a request wins, and when its last request goes, the next lower one
    // with a request takes over. Mode 0 is what remains without requests, so its own set is not
    // looked at and the index cannot run below 0.
    while (mode > 0 && _changeLayerRequestLists[mode].IsEmpty()) {
        --mode;
    }
    _currentLayerMode = static_cast<LayerModes>(mode);
    // Both lists of masks are indexed by the mode's number, so each needs an entry for every mode,
    // in the order of the enum.
    EyeCamera()->SetCullingMask(_layerSettings[mode]);
    UICamera()->SetCullingMask(_uiLayerSettings[mode]);
}

void PlayAreaManager::ToggleLaserVisible(bool isVisible) {
    LeftHandObject()->ToggleLaserVisible(isVisible);
    RightHandObject()->ToggleLaserVisible(isVisible);
}

void PlayAreaManager::AddLaserNeed(const Engine::Owner& requester) {
    if (_needLaserList.Add(requester)) {
        RefreshLaserNeed();
    }
}

void PlayAreaManager::RemoveLaserNeed(const Engine::Owner& requester) {
    if (_needLaserList.Remove(requester)) {
        RefreshLaserNeed();
    }
}

// While at least one requester needs the lasers, they do not disappear by themselves; once the set
// is empty, both hands go back to hiding them. This is separate from ToggleLaserVisible, which
// asks no set.
void PlayAreaManager::RefreshLaserNeed() {
    LeftHandObject()->ToggleLaserAutoDisappear(_needLaserList.IsEmpty());
    RightHandObject()->ToggleLaserAutoDisappear(_needLaserList.IsEmpty());
}

void PlayAreaManager::CheckLanguage() const {
    if (!GameData::Instance()) {
        throw std::runtime_error("there is no game data to take the language from.");
    }
}

} // namespace Halvern

/*
 * Turns each frame's input into a pose of the head and a choice of button. Update notes the kind
 * of input, moves the selection by pad, lets the player turn the camera, and last takes one step
 * of the camera and writes its pose to the head. Menus and pad share currentButton, and comparing
 * it with lastSelectButton tells whether the hands still have to be pointed. OnInitialize must run
 * before the first Update, which uses the tracking objects unchecked, while the camera's data
 * arrives later through the routine that Start begins.
 */
#include "core/platform/phone/vr_platform_none.h"

#include <algorithm>

#include "core/app/master_manager.h"
#include "core/input/game_input_manager.h"
#include "core/input/laser/laser_controller.h"
#include "core/input/platform_input_module.h"
#include "core/platform/phone/dummy_hand_mover.h"
#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "devtools/debug_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/loader.h"
#include "engine/base/clock.h"
#include "engine/input/screen.h"
#include "engine/ui/button.h"

namespace Halvern {
namespace {

using DeviceModule::IDeviceModule;

/// A finger that moves less than this, as a stick's tilt, is resting.
constexpr float RESTING_INPUT = 0.2f;
/// Aiming just off a button's middle keeps the ray from the seam between its two triangles.
constexpr float AIM_DROP = 0.0001f;

/// Null when there is none.
IDeviceModule* Device() {
    // Looked up on each call rather than kept, so a module that appears later is found and no
    // pointer to a vanished one stays behind.
    return PlatformInputModule::HasInstance() ? &PlatformInputModule::Instance()->Module() : nullptr;
}

/// The device's answer, or a neutral one without a device.
template <typename Question, typename... Arguments>
auto Ask(Question question, Arguments... arguments) {
    using Answer = std::invoke_result_t<Question, IDeviceModule&, Arguments...>;
    IDeviceModule* device = Device();
    // The 0 becomes false, a count of 0 or a zero vector, depending on the question, so the type
    // of each answer must be constructible from 0.
    return device != nullptr ? (device->*question)(arguments...) : Answer(0);
}

ConfigSave& Config() {
    return GameData::Instance()->ConfigData();
}

/// Throws, naming how the load ended, when it brings nothing.
template <typename Data>
Task<std::shared_ptr<Data>> Load() {
    // The callback holds a share of this slot, so the slot outlives the coroutine if that is
    // destroyed while the load still runs.
    const auto data = std::make_shared<std::shared_ptr<Data>>();
    const std::shared_ptr<Engine::LoadOperation> load = Engine::Service<Engine::Loader>().Start(
        [data](Engine::AssetStore& store) { *data = store.Load<Data>(std::string(Data::ADDRESS)); });
    co_await load->Completed();
    // Checks the data and not the load's state, since a load can succeed and still bring nothing;
    // the message then says so.
    if (!*data) {
        throw std::runtime_error(Format("Operation result is {0}", load->HasFailed() ? "Failed" : "Succeeded"));
    }
    co_return *data;
}

} // namespace

ENGINE_COMPONENT(VRPlatformNone);

Ref<VRPlatformNone> VRPlatformNone::Current() {
    return PlayAreaManager::HasInstance() ? PlayAreaManager::Instance()->InputVR().As<VRPlatformNone>() : nullptr;
}

void VRPlatformNone::Describe(Engine::Fields& fields) {
    fields("_sensitivity", _sensitivity)("_swipeSensitivity", _swipeSensitivity)("rightHandParent", rightHandParent);
    fields("DisableCameraRotation", DisableCameraRotation);
}

void VRPlatformNone::OnInitialize() {
    lastInputType = VRDeviceDefine::InputType::Button;
    _trackingObjectComponents = GetComponent<Halvern::TrackingObjectComponents>();
    m_camera.SetDepthOfField(_trackingObjectComponents->headComponent->GetComponent<Engine::DepthOfField>());
}

void VRPlatformNone::Start() {
    StartRoutine(*this, LoadCameraData());
    const MasterManager& master = *MasterManager::Instance();
    // Stops the camera before a game starts as well as before it ends, so a move under way does
    // not carry over. AsUnit drops the first signal's value so that the two can be merged.
    master.OnBeforeStartInGame().AsUnit().Merge(master.OnBeforeEndInGame()).Subscribe(*this, [this] {
        m_camera.Stop();
    });
}

Routine VRPlatformNone::LoadCameraData() {
    // Set now rather than after the loads, by when the title may have set ranges of its own.
    ResetLimitRotation();
    // The camera gets both sets of data or neither: if either load throws, the routine ends before
    // SetData.
    const auto lines = co_await Load<CameraDirector::LineData>();
    const auto tracks = co_await Load<CameraDirector::TrackData>();
    m_camera.SetData(lines, tracks);
}

void VRPlatformNone::ResetLimitRotation() {
    // Whole-number division: 1920 x 1080 gives 1 and 2400 x 1080 gives 2, which doubles the
    // horizontal range. The vertical range is the same on every screen.
    const int wholeAspect = Engine::Screen::Width() / Engine::Screen::Height();
    const Vector2 shape(wholeAspect, 1);
    SetLimitRotation(shape * CameraDirector::LineData::Allow, shape * CameraDirector::LineData::Limit);
}

void VRPlatformNone::OnSequence(int sequenceIndex, int line) {
    Log::Info("SequenceIndex: {0}, line: {1}", sequenceIndex, line);
    if (DebugManager::HasInstance()) {
        DebugManager::Instance()->UpdateSequenceIndex(sequenceIndex, line);
    }
    m_camera.OnSequence(sequenceIndex, line);
}

void VRPlatformNone::Update() {
    if (const IDeviceModule* device = Device()) {
        lastInputType = device->GetInput(lastInputType);
    }
    // While the debug console shows, the pad does not move the selection beneath it.
    if (!DisableKeyButtonSelect && !(DebugManager::HasInstance() && DebugManager::Instance()->IsVisibleConsole())) {
        NavigateByPad();
    }
    const bool isMenuOpen = GameInputManager::Instance()->IsMenuOpened();
    // A finger that came down on the menu stays the menu's, also once the menu has closed under it.
    m_isTouchOfMenu = Ask(&IDeviceModule::GetTouchCount) > 0 && (m_isTouchOfMenu || isMenuOpen);
    if (Device() != nullptr && m_camera.CanPlayerTurn() && !isMenuOpen && !m_isTouchOfMenu) {
        TurnByInput();
    }
    // Runs in every frame, also while the menu is open or the player may not turn, so the directed
    // moves go on. It follows the turning so that this frame's input can already show in the pose.
    const CameraDirector::Pose pose = m_camera.Step(Engine::Time::Delta());
    GameObject& head = *_trackingObjectComponents->headComponent;
    head.SetLocalPosition(pose.position);
    head.SetLocalRotation(pose.rotation);
}

void VRPlatformNone::TurnByInput() {
    if (!DisableCameraRotation && GetInputButtonDown(InputCode::ZR)) {
        m_camera.ReturnToLastAngle();
    }

    const bool isTouched = Ask(&IDeviceModule::GetTouchCount) > 0;
    Vector2 input = GetAxisStick2D(HandType::Right);
    // The stick wins over a finger. With DisableCameraRotation set this branch is taken even for a
    // stick at rest, so the swipe is never read, while the stick's own input still goes on to
    // Turn.
    if (DisableCameraRotation || input != Vector2(0.0f)) {
        _currentOperationType = OperationType::Pad;
    } else if (isTouched) {
        // The minus makes a swipe drag the picture: a finger that moves right turns the view left.
        // With the default sensitivity, 12 pixels to the right become an input of about -1.
        input = Ask(&IDeviceModule::GetTouchDeltPosition) * -_swipeSensitivity;
        _currentOperationType = OperationType::Pointer;
    }
    // A resting finger adds no turn in this frame. At the default sensitivity that means a move of
    // up to about 2.4 pixels. Without a finger Turn is called even for a zero input.
    if (isTouched && glm::length(input) <= RESTING_INPUT) {
        return;
    }

    // Read in each frame, so a changed option takes effect at once.
    const ConfigSave& config = Config();
    m_camera.Turn(input, {.sensitivity = _sensitivity,
                          .speedStep = ConfigSave::OfferedSpeedStep(config.CameraMoveSpeed.Value()),
                          .isHorizontalReversed = config.CameraHorizontalReverse.Value(),
                          .isVerticalReversed = config.CameraVerticalReverse.Value()});
}

void VRPlatformNone::NavigateByPad() {
    if (const Vector3 direction = PressedDirection(); direction != Vector3(0.0f)) {
        const Ref<Engine::Button> next = FindButton(direction);
        // A step onto one of the title's main buttons is dropped while a submenu opens, and the
        // current button stays as it was.
        const bool isOffLimits = IsOpeningTitleSubMenu && std::ranges::count(titleMainButtons, next) > 0;
        if (next && !isOffLimits) {
            currentButton = next;
            Log::Info("{0}:Select Button:{1}", Engine::Time::Frame(), next->Name());
        }
    }
    // Stands outside the branch above so that a button set through SetCurrentButton is followed as
    // well, without any press. It is reached only while the pad may move the selection.
    if (currentButton && currentButton != lastSelectButton) {
        SelectMenuButton(currentButton->Object());
    }
}

Vector3 VRPlatformNone::PressedDirection() const {
    const std::array<std::pair<Buttons, Vector3>, 4> directions{{{Buttons::Up, Engine::UP},
                                                                 {Buttons::Down, -Engine::UP},
                                                                 {Buttons::Left, -Engine::RIGHT},
                                                                 {Buttons::Right, Engine::RIGHT}}};
    // The first match wins, so with Up and Right pressed in the same frame the answer is Up.
    for (const auto& [button, inView] : directions) {
        if (GetVRButtonDown(HandType::Both, button)) {
            // The pad's directions are those of the view, but FindButton searches in the world, so
            // they are turned along with the main camera.
            return Engine::Camera::Main()->Object().TransformDirection(inView);
        }
    }
    return Vector3(0.0f);
}

Ref<Engine::Button> VRPlatformNone::FindButton(const Vector3& direction) const {
    if (!currentButton || currentButton->Navigation() == Engine::NavigationMode::None) {
        return nullptr;
    }
    // A neighbour that can be selected but is no button comes out empty, and the selection then
    // stays.
    return currentButton->FindSelectable(direction).As<Engine::Button>();
}

// Points the hands at once, even while the pad's navigation is switched off, whereas
// SetCurrentButton leaves that to NavigateByPad.
void VRPlatformNone::SetSelectButton(const Ref<Engine::Button>& button) {
    if (button) {
        currentButton = button;
        SelectMenuButton(button->Object());
    }
}

void VRPlatformNone::SelectMenuButton(const Ref<GameObject>& button) {
    if (button) {
        const auto rectangle = button->GetComponent<Engine::RectTransform>();
        // A rectangle's position depends on its pivot, so its centre is used instead; an object
        // without a rectangle is aimed at by its position.
        PointHandsAt((rectangle ? rectangle->WorldCenter() : button->Position()) - Engine::UP * AIM_DROP);
        // Marks the current button as done even if another object was passed, so the hands stay on
        // that object until the current button changes.
        lastSelectButton = currentButton;
    }
}

void VRPlatformNone::SelectWorldObject(const Ref<GameObject>& target) {
    if (target) {
        PointHandsAt(target->Position());
    }
}

void VRPlatformNone::PointHandsAt(const Vector3& point) const {
    const PlayAreaManager& rig = *PlayAreaManager::Instance();
    for (const Ref<HandObject>& hand : {rig.LeftHandObject(), rig.RightHandObject()}) {
        // The mover sits on the hand's parent, as PlayAreaManager hangs the player's hands under
        // the platform's tracked ones. A hand without a mover is left alone.
        if (const auto mover = hand->Object().Parent()->GetComponent<DummyHandMover>()) {
            mover->SetPointByWorldPosition(point);
        }
    }
}

Ref<LaserController> VRPlatformNone::LaserController() const {
    return rightHandParent->GetComponentInChildren<Halvern::LaserController>();
}

// In this method and the two after it, auto play answers before the device is asked, so it works
// for either hand and without a device.
bool VRPlatformNone::GetVRButton(HandType hand, Buttons button) const {
    return (IsAutoPlay && button == Buttons::MainAction) || Ask(&IDeviceModule::GetButton, hand, button);
}

bool VRPlatformNone::GetVRButtonDown(HandType hand, Buttons button) const {
    return (IsAutoPlay && button == Buttons::MainAction) || Ask(&IDeviceModule::GetButtonDown, hand, button);
}

bool VRPlatformNone::GetVRButtonUp(HandType hand, Buttons button) const {
    return (IsAutoPlay && button == Buttons::MainAction) || Ask(&IDeviceModule::GetButtonUp, hand, button);
}

Vector2 VRPlatformNone::GetAxisStick2D(HandType hand) const {
    return Ask(&IDeviceModule::GetAxisStick2D, hand);
}

bool VRPlatformNone::GetInputButton(InputCode code) const {
    return (IsAutoPlay && code == InputCode::A) || Ask(&IDeviceModule::GetInputButton, code);
}

bool VRPlatformNone::GetInputButtonDown(InputCode code) const {
    return (IsAutoPlay && code == InputCode::A) || Ask(&IDeviceModule::GetInputButtonDown, code);
}

bool VRPlatformNone::GetInputButtonUp(InputCode code) const {
    return (IsAutoPlay && code == InputCode::A) || Ask(&IDeviceModule::GetInputButtonUp, code);
}

// Auto play has no part in the direction buttons and slides, which come from the device alone.
bool VRPlatformNone::GetInputDirectionButton(InputCode code) const {
    return Ask(&IDeviceModule::GetInputDirectionButton, code);
}

bool VRPlatformNone::GetInputDirectionButtonDown(InputCode code) const {
    return Ask(&IDeviceModule::GetInputDirectionButtonDown, code);
}

bool VRPlatformNone::IsDownSlideType(DeviceModule::ScreenSlideType type) const {
    return Ask(&IDeviceModule::IsDownSlideType, type);
}

// Either switch is enough to keep the device still: the field that the menus set or the player's
// saved option. Without a device nothing happens and nothing is logged.
void VRPlatformNone::Vibrate(HandType hand, float length, float power) {
    if (DisableVibrate) {
        Log::Info("[Vibrate]DisableVibrate == true");
    } else if (Config().DisableVibrate.Value()) {
        Log::Info("[Vibrate]Disable");
    } else if (IDeviceModule* device = Device()) {
        Log::Info("[Vibrate] length: {0}, power: {1}", length, power);
        device->Vibrate(hand, length, power);
    }
}

} // namespace Halvern

/*
 * Passes input questions to the platform that PlayAreaManager holds, and adds the main hand,
 * touchpad scrolling and recentring. Waking makes the scrollers, which Update feeds and
 * GetVRScrollDelta reads. Start sets the streams going: a change of the available hands or of the
 * player's option can set _currentMainHand, which IsMainHand then compares with. The laser module
 * must be there before Start, which uses it without a check.
 */
#include "core/input/game_input_manager.h"

#include "core/app/fade_manager.h"
#include "core/input/laser/laser_input_module.h"
#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "engine/base/clock.h"
#include "ingame/menu/main_menu_manager.h"

namespace Halvern {
namespace {

constexpr int FRAMES_BETWEEN_RECENTERS = 30;

} // namespace

ENGINE_COMPONENT(GameInputManager);

BaseVRPlatform& GameInputManager::Platform() {
    return *PlayAreaManager::Instance()->InputVR();
}

Stream<bool> GameInputManager::WatchTracking(HandType hand) {
    return Engine::Streams::EveryFrame().Map([hand] { return Platform().IsHandTracked(hand); }).Distinct();
}

void GameInputManager::InitializeOnAwake() {
    // Both has a scroller of its own, so it can be asked for like a single hand. None has no
    // scroller and gets the stick alone in GetVRScrollDelta.
    for (const HandType hand : {HandType::Left, HandType::Right, HandType::Both}) {
        _scrollers.emplace_back(hand, _touchScrollSensivility);
    }
}

void GameInputManager::Start() {
    LaserInputModule::Module()->SetUICameraMask(Engine::LayerMask::Named({"UI", "SelectionTarget"}));
    InitMainHandProcess();
    // Recentred before the subscription below, so a reset announced during this call finds no
    // listener here and does not flash the fade.
    RecenterPositionWithoutFade();
    OnPositionReset().Subscribe(*this, [] { FadeManager::Instance()->FlashFade(); });
}

void GameInputManager::Update() {
    if (Platform().IsTouchpadAvailable()) {
        for (TouchpadScroller& scroller : _scrollers) {
            const HandType hand = scroller.TargetHand();
            scroller.UpdateAxisDelta({GetAxisPadTouching(hand), GetAxisPadStartTouch(hand), GetAxisPad2D(hand)},
                                     Engine::Time::Delta());
        }
    }
    // While the controller keeps asking, the deadline lets through one recentre per 30 frames
    // instead of one in each.
    if (IsRecenteredController() && m_nextRecenter.HasPassed()) {
        m_nextRecenter = Engine::Deadline::InFrames(FRAMES_BETWEEN_RECENTERS);
        RecenterPosition();
    }
}

void GameInputManager::InitMainHandProcess() {
    PrefferdHandObservable().Subscribe(*this, [this](HandType preferred) {
        // The option counts only while both hands are available, and a main hand of Both is left
        // alone.
        if (IsTwoSideController() && CurrentMainHand() != HandType::Both) {
            _currentMainHand.SetValue(preferred);
        }
    });
    const auto availableHand = Engine::Streams::EveryFrame().Map([this] { return AvailableHand(); }).Distinct();
    availableHand.Subscribe(*this, [this](HandType hand) {
        CheckMainHand();
        Log::Info("Available hand changed to <b>{0}</b>", hand);
    });
    _currentMainHand.Subscribe(*this, [](HandType hand) { Log::Info("Main hand changed to <b>{0}</b>", hand); });
}

void GameInputManager::CheckMainHand() {
    if (IsTwoSideController()) {
        // The current main hand stays, and the option only fills a gap. If Right was alone and
        // Left joins, Right stays main even when Left is preferred; from None, the preferred hand
        // is taken.
        _currentMainHand.SetValue(IsMainHandAvailable() ? CurrentMainHand() : PrefferdHand());
    } else if (IsHandTracked(HandType::Right)) {
        _currentMainHand.SetValue(HandType::Right);
    } else {
        _currentMainHand.SetValue(IsHandTracked(HandType::Left) ? HandType::Left : HandType::None);
    }
}

Vector2 GameInputManager::GetVRScrollDelta(HandType hand) const {
    const auto scroller = std::ranges::find(_scrollers, hand, &TouchpadScroller::TargetHand);
    const bool hasPad = Platform().IsTouchpadAvailable() && scroller != _scrollers.end();
    return GetAxisStick2D(hand) + (hasPad ? scroller->AxisDelta() : Vector2(0.0f));
}

bool GameInputManager::IsMenuOpened() const {
    return MainMenuManager::HasInstance() && MainMenuManager::Instance()->IsOpened();
}

void GameInputManager::MoveToController(Engine::Transform& transform, HandType hand) const {
    transform.SetLocalPosition(GetHandPosition(hand));
    transform.SetLocalRotation(GetHandRotation(hand));
}

bool GameInputManager::IsMainHand(HandType hand) const {
    // None is ruled out first, so asking about None while there is no main hand gives false, not a
    // match.
    return IsMainHandAvailable() && (hand == CurrentMainHand() || CurrentMainHand() == HandType::Both);
}

GameInputManager::HandType GameInputManager::PrefferdHand() const {
    return GameData::Instance()->ConfigData().PrefferedHand.Value();
}

Stream<GameInputManager::HandType> GameInputManager::PrefferdHandObservable() const {
    return GameData::Instance()->ConfigData().PrefferedHand;
}

} // namespace Halvern

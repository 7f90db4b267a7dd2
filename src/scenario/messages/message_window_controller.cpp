/*
 * Hands out message windows from a fixed pool and moves them along as the story pages. A new line
 * takes a free window or the oldest one in use, sets it up and enables it last; each page then
 * raises the order of the open windows until they are freed. `m_usedWindows` holds the open
 * windows from oldest to newest, and a window's enabled flag marks it as taken, so the two must
 * change together. Apart from that, the controller fits the canvas to the screen, fades all
 * windows as one and glides their container to the configured height.
 */
#include "scenario/messages/message_window_controller.h"

#include <algorithm>

#include "commands/text_command.h"
#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/input/screen.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "foundation/easing.h"
#include "foundation/tweener.h"
#include "scenario/messages/message_window.h"

namespace Halvern {
namespace {

constexpr int BaseAspectWidth = 16;
constexpr int BaseAspectHeight = 9;
constexpr float CANVAS_DISTANCE = 0.1f;

ConfigSave& Config() {
    return GameData::Instance()->ConfigData();
}

} // namespace

ENGINE_COMPONENT(MessageWindowController);

void MessageWindowController::Describe(Engine::Fields& fields) {
    fields("textWindowTemplate", textWindowTemplate)("parent", parent);
    fields("messageAudioSource", messageAudioSource)("windowCanvasGroup", windowCanvasGroup);
    fields("delayMessageShow", delayMessageShow);
    fields("heightConfigChange", heightConfigChange)("heightChangeTime", heightChangeTime);
}

void MessageWindowController::Initialize() {
    canvasScaler = GetComponent<Engine::CanvasScaler>();
    // Taken before any height is applied, as every later position is an offset from it.
    _defaultPosition = parent->AnchoredPosition();
    FillPool();
    // Subscribes to the player's streams, so `SetPlayer` must have been called by now.
    FollowSettings();
    ChangeCanvasMode(Engine::CanvasMode::Screen);
}

void MessageWindowController::ChangeCanvasMode(Engine::CanvasMode mode) {
    const auto canvas = GetComponent<Engine::Canvas>();
    canvas->SetMode(mode);
    canvas->SetRenderCamera(PlayAreaManager::Instance()->UICamera());
    canvas->SetPlaneDistance(CANVAS_DISTANCE);
}

void MessageWindowController::FillPool() {
    for (int index = 0; index < NUM_RESERVE_WINDOWS; ++index) {
        const Ref<GameObject> object = textWindowTemplate->Instantiate(parent->Object());
        object->SetName(object->Name() + std::to_string(index));
        const auto window = object->GetComponent<MessageWindow>();
        // Disabled means free: `FindEmptyWindow` looks at nothing else.
        window->SetEnabled(false);
        window->SetController(this);
        m_objectWindows.push_back(window);
    }
}

void MessageWindowController::FollowSettings() {
    _prohibitHeightChange.Subscribe(
        *this, [this](bool isProhibited) { OnChangeMessageHeight(isProhibited ? 0 : Config().MessageHeight.Value()); });
    Player().RemoveInterfaceReactive().Subscribe(
        *this, [this](bool isRemoved) { isRemoved ? StartFadeOut() : StartFadeIn(); });
    Config().MessageHeight.Subscribe(*this, [this](int height) {
        if (!ProhibitHeightChange()) {
            OnChangeMessageHeight(height);
        }
    });
    Config().MessageSpeed.Subscribe(*this, [this](int speed) {
        // While commands override the speed, a changed setting must not touch the line being
        // typed. `CurrentMessageSpeed` picks the setting up for lines opened after the override
        // ends.
        if (!Player().IsAutoWaitOverrided()) {
            ChangeMessageSpeed(ConfigSave::OfferedSpeedStep(speed));
        }
    });
}

void MessageWindowController::OnUpdate(float) {
    FitCanvasToScreen();
    UpdateFade();
}

void MessageWindowController::FitCanvasToScreen() {
    // Cross-multiplied to stay clear of division. 1920 by 1200 gives 19200 against 17280 and
    // counts as taller, so match is 0; exactly 16:9 is a tie and gives 1.
    const bool isTaller = Engine::Screen::Height() * BaseAspectWidth > Engine::Screen::Width() * BaseAspectHeight;
    canvasScaler->SetMatch(isTaller ? 0 : 1);
}

Vector3 MessageWindowController::ViewportToContainer(const Vector2& point) const {
    const Engine::Rect canvas = GetComponent<Engine::RectTransform>()->LocalRect();
    // On a canvas from (-960, -540) with size (1920, 1080), the point (0.5, 1) lands at (0, 540).
    // Taking off the container's own position makes the result local to it, even after a height
    // change has moved it.
    return Vector3(canvas.min + point * canvas.Size(), 0) - parent->Object().LocalPosition();
}

int MessageWindowController::CurrentMessageSpeed() const {
    return Player().IsAutoWaitOverrided() ? Player().MessageSpeedOverride()
                                          : ConfigSave::OfferedSpeedStep(Config().MessageSpeed.Value());
}

void MessageWindowController::CreateNewWindow(const MessageLine& data) {
    const Ref<MessageWindow> window = FindEmptyWindow();
    if (!Config().DisplaySubTitle.Value()) {
        // With subtitles off, a voiced line can be heard and is hidden, while a line without a
        // voice would be lost and so stays visible.
        SetVisibleMessageWindow(data->VoiceFile.empty());
    }
    _isOpenWindow = true;

    MessageWindowData& placement = window->Data();
    placement.InitWindowByData(data);
    window->SetTextSpeed(CurrentMessageSpeed());
    // Skipping puts the window straight at its resting order with whole text and wait icon.
    // Otherwise it is placed at order 0, is given the resting order to head for, and types after
    // `delayMessageShow`.
    if (IsSkipMode()) {
        placement.SetPositionToOrder(MessageWindowData::RESTING_ORDER);
        window->InstantShow();
        window->ToggleWaitingIcon(true);
    } else {
        placement.SetPositionToOrder(0);
        placement.SetOrder(MessageWindowData::RESTING_ORDER);
        window->StartTextFade(delayMessageShow);
    }
    placement.PlayVoice();

    m_lastTextWindow = window;
    m_usedWindows.push_back(window);
    // Reading the duration also clears it, so a requested shake goes to one window only.
    if (const float shakeSeconds = std::exchange(nextWindowShakeDuration, 0); shakeSeconds > 0) {
        window->StartShakeOnFade(shakeSeconds);
    }
    // Comes last, so that the window's first update finds its line, order and text speed in place.
    window->SetEnabled(true);
}

Ref<MessageWindow> MessageWindowController::FindEmptyWindow() {
    const auto isFree = [](const Ref<MessageWindow>& window) { return !window->IsEnabled(); };
    if (const auto found = std::ranges::find_if(m_objectWindows, isFree); found != m_objectWindows.end()) {
        return *found;
    }
    // Reached only when every pooled window is enabled. The front of the list was opened first;
    // `CreateNewWindow` appends the window again as the newest.
    Ref<MessageWindow> oldest = m_usedWindows.at(0);
    Free(*oldest);
    return oldest;
}

void MessageWindowController::Free(MessageWindow& window) {
    window.Data().Retire();
    window.SetEnabled(false);
    // `m_lastTextWindow` may still point at the freed window, which is why `HasCurrentLine` also
    // checks that it is enabled.
    std::erase(m_usedWindows, Ref<MessageWindow>(window));
}

void MessageWindowController::PageNextWindow() {
    // Walks a copy, because `Free` erases from the list during the loop.
    for (const Ref<MessageWindow>& window : std::vector(m_usedWindows)) {
        MessageWindowData& placement = window->Data();
        // A window that reaches this order by a page stays in use until the following page frees
        // it.
        if (placement.GetOrder() >= NUM_RESERVE_WINDOWS) {
            Free(*window);
        } else {
            placement.Retire();
            placement.SetOrder(placement.GetOrder() + 1);
        }
    }
}

void MessageWindowController::OnNextPageInput() {
    HideWaitingIcon();
    PageNextWindow();
}

void MessageWindowController::FlushWindows() {
    // `Free` removes the front entry each time, which is what ends the loop.
    while (!m_usedWindows.empty()) {
        Free(*m_usedWindows.front());
    }
}

bool MessageWindowController::HasCurrentLine() const {
    return m_lastTextWindow && m_lastTextWindow->IsEnabled() &&
           m_lastTextWindow->Data().GetOrder() == MessageWindowData::RESTING_ORDER;
}

bool MessageWindowController::IsPlayingFadeIn() const {
    return m_lastTextWindow && m_lastTextWindow->IsPlayingFadeIn();
}

bool MessageWindowController::IsIdling() const {
    return m_lastTextWindow && m_lastTextWindow->IsIdling();
}

bool MessageWindowController::IsPlayingHide() const {
    return m_lastTextWindow && m_lastTextWindow->IsPlayingHide();
}

bool MessageWindowController::IsLastWindowAllVisible() const {
    // No current line counts as finished, so that auto play and taps do not wait for text that is
    // not there.
    return !HasCurrentLine() || m_lastTextWindow->IsTextAllVisible();
}

void MessageWindowController::ShowLastWindowAllText() {
    if (m_lastTextWindow) {
        m_lastTextWindow->InstantShow();
    }
}

void MessageWindowController::HideWaitingIcon() {
    if (m_lastTextWindow) {
        m_lastTextWindow->ToggleWaitingIcon(false);
    }
}

void MessageWindowController::FadeOut() {
    // A hide starts only from the idle state, so a window that is coming in or already leaving is
    // left alone; `_isOpenWindow` is cleared either way.
    if (IsIdling()) {
        Log::Info("{0}StartHideLastTextWindow:{1}", Engine::Time::Frame(), m_lastTextWindow->ToString());
        m_lastTextWindow->StartHide();
    }
    _isOpenWindow = false;
}

void MessageWindowController::StartThroughEffect() {
    if (m_lastTextWindow) {
        m_lastTextWindow->StartThroughEffect();
    }
}

void MessageWindowController::ChangeMessageSpeed(int speed) {
    if (HasCurrentLine()) {
        m_lastTextWindow->SetTextSpeed(speed);
        // Starts the typing anew with no delay, so the new speed shows on the current line at
        // once. Lines already paged keep theirs.
        m_lastTextWindow->StartTextFade(0);
    }
}

bool MessageWindowController::IsHideAllWindows() const {
    // Asks the whole pool and not just the newest window, since older ones may still be on their
    // way out.
    return std::ranges::none_of(m_objectWindows, [](const Ref<MessageWindow>& window) {
        return window->IsPlayingFadeIn() || window->IsIdling() || window->IsPlayingHide();
    });
}

void MessageWindowController::SetVisibleMessageWindow(bool visible) {
    // Uses the canvas group's alpha, apart from `windowGlobalAlpha`, so subtitle hiding and the
    // interface fade do not overwrite each other.
    windowCanvasGroup->SetAlpha(visible ? 1 : 0);
}

void MessageWindowController::SetLineLength(float numByJp) {
    for (const Ref<MessageWindow>& window : m_objectWindows) {
        window->SetLineLength(numByJp);
    }
}

void MessageWindowController::StartFadeIn() {
    // A call while the interface is still removed is ignored; otherwise the windows start from
    // fully transparent.
    if (!Player().IsRemoveInterface()) {
        _fadeMode = FadeMode::FadeIn;
        _timeSinceFadeStart = Engine::Time::Now();
        windowGlobalAlpha = 0;
    }
}

void MessageWindowController::StartFadeOut() {
    _fadeMode = FadeMode::FadeOut;
    _timeSinceFadeStart = Engine::Time::Now();
}

void MessageWindowController::StopFade() {
    if (_fadeMode != FadeMode::NoFade) {
        // Jumps to the value the fade was heading for. Without a fade it does nothing, so
        // `UpdateFade` can call it every frame once the duration is over.
        windowGlobalAlpha = _fadeMode == FadeMode::FadeIn ? 1 : 0;
        _fadeMode = FadeMode::NoFade;
    }
}

void MessageWindowController::UpdateFade() {
    const float progress = static_cast<float>(Engine::Time::Now() - _timeSinceFadeStart) / FADE_DURATION;
    if (progress >= 1) {
        StopFade();
    } else if (_fadeMode != FadeMode::NoFade) {
        windowGlobalAlpha = _fadeMode == FadeMode::FadeIn ? progress : 1 - progress;
    }
}

void MessageWindowController::OnChangeMessageHeight(int height) {
    // Two glides would fight over the container. The new one starts from `_viewHeight`, which is
    // wherever the old one had got to.
    _crHeightChange.Dispose();
    const int step = std::clamp(height, MIN_HEIGHT_STEP, MAX_HEIGHT_STEP);
    _crHeightChange = Engine::StartRoutine(*this, GlideToHeight(static_cast<float>(step)));
}

Routine MessageWindowController::GlideToHeight(float height) {
    Tweener<float> glide(Easing::EaseOutCubic);
    glide.Start(_viewHeight, height, heightChangeTime);
    // The position is written at least once, so the target is applied even if the glide is over
    // after its first step.
    do {
        co_await Engine::EndOfFrame();
        glide.Update(Engine::Time::Delta());
        SetWindowPosition(glide.CurrentValue());
    } while (glide.IsActive());
}

void MessageWindowController::SetWindowPosition(float height) {
    // The canvas itself is held in front of its camera, so it is the container that moves.
    _viewHeight = height;
    // Counted from the default position each time, so repeated calls do not add up: with a
    // `heightConfigChange` of 10, step 3 is always 30 above it.
    parent->SetAnchoredPosition(_defaultPosition + Vector2(0, heightConfigChange * height));
}

} // namespace Halvern

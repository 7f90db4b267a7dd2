/*
 * Loads a line into its window and then animates the window in two independent ways.
 * `InitWindowByData` passes texts and colour to the `MessageWindow`, works out the starting point
 * and begins the fade-in. After that, calls to `UpdateWindowPosition` glide `_fadeOrder` towards
 * the order, which gives position and message alpha, while a single routine drives the alpha of
 * the two canvas groups. `m_bodyState` links the two: it selects the glide's rate and ends the
 * placing once the body is hidden.
 */
#include "scenario/messages/message_window_data.h"

#include "audio/sound_manager.h"
#include "characters/chara.h"
#include "commands/text_command.h"
#include "data/local_data.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "scenario/messages/message_window.h"
#include "scenario/messages/message_window_controller.h"

namespace Halvern {
namespace {

float Progress(float seconds, float duration) {
    // A duration of 0 gives 1 at once and is never divided by.
    return seconds < duration ? seconds / duration : 1;
}

} // namespace

ENGINE_COMPONENT(MessageWindowData);

void MessageWindowData::Describe(Engine::Fields& fields) {
    fields("canvasGroup", canvasGroup)("namePlateCanvasGroup", namePlateCanvasGroup);
    fields("triangleParentAnimator", triangleParentAnimator)("triangleAnimators", triangleAnimators);
    fields("fadeSpeed", fadeSpeed)("fadeOutSpeed", fadeOutSpeed)("alphaMultiply", alphaMultiply);
    fields("zeroPos", zeroPos)("hidePos", hidePos)("m_offStagePos", m_offStagePos)("fadeInScale", fadeInScale);
    fields("fadeInSec", fadeInSec)("namePlateFadeInSec", namePlateFadeInSec);
    fields("fadeOutSec", fadeOutSec)("namePlateFadeOutSec", namePlateFadeOutSec);
}

void MessageWindowData::Awake() {
    _message = GetComponent<MessageWindow>();
    SetEnabled(false);
}

// The line and its character are stored first, because `IsMonologue`, `ApplySkinColor` and
// `FindOrigin` read them. The order is left alone, so the caller has to set it.
void MessageWindowData::InitWindowByData(const MessageLine& data) {
    _textData = data;
    _charaObject = data->FindCharacter();
    _message->ChangeMessageWindow(*data);
    _message->SetMessageText(data->Text);
    _message->SetNameText(data->CharaFullName());
    _message->ToggleMonorogue(IsMonologue());
    ApplySkinColor();
    SetOriginPosition(FindOrigin());

    SetEnabled(true);
    triangleParentAnimator->SetTrigger("Open");
    StartFadeInCanvas();
}

void MessageWindowData::ApplySkinColor() {
    const auto* style = _textData->FindCharacterData();
    if (!style) {
        // The skin keeps the colour it had before.
        Log::Warning("Mes.Window: CharaData is null (name: '{0}')", _textData->Chara);
    } else if (!IsMonologue()) {
        _message->SetSkinColor(style->colorBackground.WithAlpha(alphaMultiply));
    }
}

Vector3 MessageWindowData::FindOrigin() const {
    if (!_charaObject || _textData->CharaType == LocalData::Instance()->CurrentCharaID()) {
        return m_offStagePos;
    }
    const Vector3 head = Engine::Camera::Main()->WorldToViewportPoint(_charaObject->Head()->Position());
    // A head behind the camera has no meaningful place on the screen. One merely outside the view
    // is clamped to the border below, so (1.3, 0.5) starts at (1, 0.5).
    if (head.z <= 0) {
        return m_offStagePos;
    }
    return _message->Controller().ViewportToContainer(glm::clamp(Vector2(head), 0.0f, 1.0f));
}

bool MessageWindowData::IsMonologue() const {
    return !_textData || _textData->IsMonologue();
}

void MessageWindowData::PlayVoice() {
    if (!IsMonologue()) {
        SoundManager::Voice().PlayVoiceByData(*_textData);
    }
}

Ref<GameObject> MessageWindowData::GetWaveTarget() const {
    // The current character counts as off stage here even when its object exists.
    const bool isOnStage = _charaObject && _charaObject->ID() != LocalData::Instance()->CurrentCharaID();
    const Ref<GameObject> speaker = isOnStage ? _charaObject->Transform() : nullptr;
    return speaker ? speaker : Ref<GameObject>(Object());
}

void MessageWindowData::SetPositionToOrder() {
    _fadeOrder = static_cast<float>(_messageOrder);
    ApplyOrder();
}

void MessageWindowData::SetPositionToOrder(int order) {
    SetOrder(order);
    SetPositionToOrder();
}

void MessageWindowData::UpdateWindowPosition() {
    const float rate = IsPlayingHide() ? fadeOutSpeed : fadeSpeed;
    // A share of what remains, so the glide slows as it nears the order: at rate 10 and 0.02 s a
    // frame the share is 0.2, and from 0 towards 1 it goes 0.2, 0.36, 0.488. In skip mode it lands
    // at once.
    const float share = _message->IsSkipMode() ? 1 : Engine::Time::Delta() * rate;
    _fadeOrder = Engine::Lerp(_fadeOrder, static_cast<float>(_messageOrder), share);
    // Also at rest, which is how the global alpha and the pass-through effect reach the window.
    if (m_bodyState != BodyState::Hidden) {
        ApplyOrder();
    }
}

void MessageWindowData::ApplyOrder() {
    Object().SetLocalPosition(GetFadePosition());
    // With the order, this alpha rises from 0 to 1 and falls again: 0.5 and 1.5 both give 0.5, and
    // 2 gives 0.
    _message->SetMessageAlpga(GetFadeAlpha());
}

void MessageWindowData::StartFadeInCanvas() {
    RunBody(FadeInRoutine());
}

void MessageWindowData::StartHide() {
    RunBody(HideRoutine());
}

// Hidden is kept, because `UpdateWindowPosition` leaves only that state unplaced; a retired window
// still glides on and fades with its order.
void MessageWindowData::Retire() {
    m_bodyRoutine.Dispose();
    if (m_bodyState != BodyState::Hidden) {
        m_bodyState = BodyState::Retired;
    }
}

// The running routine goes first, so that a fade-in and a hide never write the same alphas side by
// side.
void MessageWindowData::RunBody(Routine routine) {
    m_bodyRoutine.Dispose();
    m_bodyRoutine = Engine::StartRoutine(*this, std::move(routine));
}

Routine MessageWindowData::FadeInRoutine() {
    m_bodyState = BodyState::FadingIn;
    SetTriangleSpeed(0);
    float seconds = 0;
    // The body runs at least once, so even a fade of 0 seconds reaches full scale and alpha.
    // Idling begins a frame after that last step.
    do {
        seconds += Engine::Time::Delta();
        const float progress = Progress(seconds, fadeInSec);
        canvasGroup->Object().SetLocalScale(Vector3(Engine::Lerp(fadeInScale, 1.0f, progress)));
        canvasGroup->SetAlpha(progress);
        namePlateCanvasGroup->SetAlpha(Progress(seconds, namePlateFadeInSec));
        co_await Engine::NextFrame();
    } while (seconds < fadeInSec);
    SetTriangleSpeed(1);
    m_bodyState = BodyState::Idling;
}

Routine MessageWindowData::HideRoutine() {
    m_bodyState = BodyState::Hiding;
    const Vector3 start = Object().LocalPosition();
    for (float seconds = 0;; co_await Engine::NextFrame()) {
        seconds += Engine::Time::Delta();
        const float progress = Progress(seconds, fadeOutSec);
        Object().SetLocalPosition(Engine::Lerp(start, hidePos, progress));
        canvasGroup->SetAlpha(1 - progress);
        namePlateCanvasGroup->SetAlpha(1 - Progress(seconds, namePlateFadeOutSec));
        // Waits for the slower of the two fades; `Progress` holds the quicker one at its end.
        if (seconds >= std::max(fadeOutSec, namePlateFadeOutSec)) {
            break;
        }
    }
    // Set before the window goes invisible, so that a `Retire` arriving from there finds the final
    // state.
    m_bodyState = BodyState::Hidden;
    _message->SetVisible(false);
}

void MessageWindowData::SetTriangleSpeed(float speed) {
    for (const auto& animator : triangleAnimators) {
        animator->SetSpeed(speed);
    }
}

} // namespace Halvern

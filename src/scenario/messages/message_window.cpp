/*
 * Drives one pooled window from frame to frame: its waves, skin, wait icon, and the shake and
 * pass-through effects that move its contents. The text component's events switch the wait icon
 * and the typing sound, while alpha comes in from outside and is multiplied by the effect's and
 * the controller's own factors. Contents are active only while the window is both visible and
 * enabled. Disabling it ends both effects, so the pool can hand it out again in its resting pose.
 */
#include "scenario/messages/message_window.h"

#include "audio/sound_manager.h"
#include "commands/text_command.h"
#include "core/input/game_input_manager.h"
#include "data/game_data.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "scenario/messages/message_window_controller.h"

namespace Halvern {
namespace {

// Compared with the window's own alpha; at or below this the contents are switched off rather than
// drawn faintly.
constexpr float INVISIBLE_ALPHA = 0.01f;
const Vector3 WAIT_ICON_LIFT{0, 18, 0};

/// From one extreme to the other, in canvas units.
constexpr float SHAKE_RANGE = 100;
constexpr float SHAKE_VIBRATION_POWER = 1;

constexpr float THROUGH_JOLT_SECONDS = 0.05f;
constexpr float THROUGH_FAINT_SECONDS = 0.6f;
constexpr float THROUGH_FAINT_ALPHA = 0.5f;
constexpr float THROUGH_SHIFT_RANGE = 0.1f;
constexpr float THROUGH_SCALE_RANGE = 0.4f;

/// Between -0.5 and 0.5, and mostly near 0.
float RandomPow4() {
    constexpr int ROLLS = 4;
    float sum = 0;
    for (int roll = 0; roll < ROLLS; ++roll) {
        sum += Engine::Random::Value();
    }
    // Averaging several rolls draws the result towards the middle: 0.9, 0.4, 0.6 and 0.5 add up to
    // 2.4, which gives 0.6 and then 0.1.
    return sum / ROLLS - 0.5f;
}

Vector2 RandomJolt() {
    return {RandomPow4(), RandomPow4()};
}

} // namespace

ENGINE_COMPONENT(MessageWindow);

// The search is case-sensitive and looks anywhere in the name, so "ONDRY_2" gives `ONDRY`. An
// empty name matches nothing and gives `BASE`.
MessageWindow::MessageWindowType MessageWindow::TypeForName(std::string_view charaName) {
    for (const MessageWindowType type : Engine::EnumValues<MessageWindowType>()) {
        if (charaName.find(Engine::EnumName(type)) != std::string_view::npos) {
            return type;
        }
    }
    return MessageWindowType::BASE;
}

void MessageWindow::Describe(Engine::Fields& fields) {
    fields("data", data)("contentsTransform", contentsTransform)("messageText", messageText)("nameText", nameText);
    fields("waitIcon", waitIcon)("waves", waves)("skin", skin)("windowSprites", windowSprites);
    fields("namePlateImage", namePlateImage)("triangleImages", triangleImages);
}

void MessageWindow::Start() {
    messageText->OnBeforeFadeDelay().Subscribe(*this, [this] { ToggleWaitingIcon(false); });
    messageText->OnStartFade().Subscribe(*this, [this] { OnStartMessageShowing(); });
    messageText->OnEndFade().Subscribe(*this, [this] { OnEndMessageShowing(); });
}

void MessageWindow::Update() {
    if (!_isMonorogue) {
        UpdateWaves();
    }
    // Both effects write the whole pose of the contents. If they overlap, the pass-through jolt
    // comes later and wins in the frames in which it is due.
    if (IsShake()) {
        ProcessLegacyShake(Engine::Time::Delta());
    }
    if (_isThroughEffect && m_nextThroughJolt.HasPassed()) {
        m_nextThroughJolt = Engine::Deadline::InSeconds(THROUGH_JOLT_SECONDS);
        ProcessThroughShake();
    }
    if (data->IsEnabled()) {
        data->UpdateWindowPosition();
    }
    skin->UpdateAll();
    if (_isVisible) {
        // The controller must have been set before the first visible update, since it is read here
        // without a null check.
        waitIcon->ChangeIcon(!GameData::Instance()->ConfigData().DisplaySubTitle.Value() || _parent->IsAutoPlay());
    }
}

void MessageWindow::OnDisable() {
    m_pendingShake.Dispose();
    _shakeTimer.SetToTimeup();
    // Also puts the contents back to no offset and full scale, which undoes a shake that was cut
    // short.
    EndThroughEffect();
    // The component now counts as disabled, so this switches the contents off even if `_isVisible`
    // is still true.
    RefreshContents();
}

bool MessageWindow::IsSkipMode() const {
    return _parent && _parent->IsSkipMode();
}

void MessageWindow::SetVisible(bool flag) {
    if (std::exchange(_isVisible, flag) != flag) {
        RefreshContents();
    }
}

void MessageWindow::SetMessageAlpga(float alpha) {
    // Visibility depends on the alpha passed in, not on the product. An alpha of 0.5 during the
    // faint phase with a global alpha of 1 shows 0.25, and a global alpha of 0 leaves the contents
    // active but transparent.
    SetVisible(alpha > INVISIBLE_ALPHA);
    if (_isVisible) {
        const float shown = alpha * m_throughAlpha * (_parent ? _parent->WindowGlobalAlpha() : 1);
        skin->SetMessageAlpha(shown);
        waitIcon->SetAlpha(shown);
    }
}

const MessageWindow::WindowSprites* MessageWindow::SpritesFor(const CommandText& line) const {
    const auto* style = line.FindCharacterData();
    MessageWindowType type = style ? TypeForName(Engine::EnumName(style->id)) : MessageWindowType::BASE;
    // A voiced line whose speaker has no type of its own gets the `MOB` sprites; an unvoiced one
    // stays `BASE`. A type without an entry yields null, and the caller then hides the images.
    if (type == MessageWindowType::BASE && !line.VoiceFile.empty()) {
        type = MessageWindowType::MOB;
    }
    const auto found = windowSprites.find(type);
    return found != windowSprites.end() ? &found->second : nullptr;
}

void MessageWindow::ChangeMessageWindow(const CommandText& line) {
    const auto show = [](Engine::UIImage& image, const std::shared_ptr<Engine::Sprite>& sprite) {
        image.SetSprite(sprite);
        image.SetEnabled(sprite != nullptr);
    };
    const WindowSprites* sprites = SpritesFor(line);
    show(*namePlateImage, sprites ? sprites->namePlate : nullptr);
    for (size_t i = 0; i < triangleImages.size(); ++i) {
        // A speaker may have fewer sprites than there are triangle images; with two sprites for
        // three images the third is hidden.
        show(*triangleImages[i], sprites && i < sprites->triangles.size() ? sprites->triangles[i] : nullptr);
    }
}

void MessageWindow::ToggleMonorogue(bool flag) {
    if (std::exchange(_isMonorogue, flag) != flag) {
        nameText->Object().SetActive(!flag);
        skin->ToggleSkinVisible(!flag);
        messageText->ToggleCentering(flag);
    }
}

void MessageWindow::ToggleWaitingIcon(bool flag) {
    waitIcon->Object().SetActive(flag);
    if (flag) {
        // The position is read from the text as it stands now, so the text must be set before the
        // icon is switched on.
        waitIcon->SetPosition(messageText->LastCharacterPosition() + WAIT_ICON_LIFT);
    }
}

void MessageWindow::SetMessageText(std::string text) {
    messageText->SetText(std::move(text));
    ToggleWaitingIcon(false);
}

bool MessageWindow::TypesWithSound() const {
    return data->IsMonologue() && _parent && _parent->IsEmitSoundOnMessage();
}

void MessageWindow::OnStartMessageShowing() {
    if (TypesWithSound()) {
        SoundManager::SE().PlaySystemLoop(SoundDefine::SystemSE::Message_TypeLoop, _parent->MessageAudioSource());
    }
}

void MessageWindow::OnEndMessageShowing() {
    ToggleWaitingIcon(true);
    if (TypesWithSound()) {
        // The loop ends before the closing sound, which goes through the same audio source.
        SoundManager::SE().StopSystemLoop(_parent->MessageAudioSource());
        SoundManager::SE().PlaySystem(SoundDefine::SystemSE::Message_TypeEnd, _parent->MessageAudioSource());
    }
}

void MessageWindow::UpdateWaves() {
    for (const auto& wave : waves) {
        wave->UpdateScale();
        // The scale keeps moving in any case, but the waves need an enabled `data` to have a
        // target to point at.
        if (data->IsEnabled()) {
            wave->WaveByTarget(data->GetWaveTarget());
        }
    }
}

void MessageWindow::StartShake(float time) {
    _shakeTimer.SetDuration(time, true);
    GameInputManager::Instance()->Vibrate(VRDeviceDefine::HandType::Both, time, SHAKE_VIBRATION_POWER);
}

void MessageWindow::StartShakeOnFade(float time) {
    // A newer request replaces one still waiting, so the window shakes once, for the latest
    // duration.
    m_pendingShake.Dispose();
    m_pendingShake = Engine::StartRoutine(*this, ShakeRoutine(time));
}

Routine MessageWindow::ShakeRoutine(float time) {
    // The state is first checked a frame later, as the controller asks for the shake before it
    // enables the window. Disabling the window cancels the wait.
    do {
        co_await Engine::NextFrame();
    } while (!IsIdling());
    StartShake(time);
}

void MessageWindow::ProcessLegacyShake(float delta) {
    _shakeTimer.Update(delta);
    // The jolt reaches at most 50 units along each axis. The step in which the timer runs out
    // poses at zero, so no offset is left behind.
    PoseContents(IsShake() ? Vector3(RandomJolt() * SHAKE_RANGE, 0) : Vector3(0));
}

void MessageWindow::StartThroughEffect() {
    _isThroughEffect = true;
    // Holds the moment of the start, not a length of time. Starting again during the effect begins
    // its full second anew.
    _timeSinceThrough = Engine::Time::Now();
}

void MessageWindow::ProcessThroughShake() {
    const auto elapsed = static_cast<float>(Engine::Time::Now() - _timeSinceThrough);
    if (elapsed > MAX_TIME_THROUGH_EFFECT) {
        EndThroughEffect();
        return;
    }
    m_throughAlpha = elapsed <= THROUGH_FAINT_SECONDS ? THROUGH_FAINT_ALPHA : 1;
    // Strength falls from 1 to 0 and enters the depth shift twice. At 0.5 seconds it is 0.5, so
    // depth is -0.5 * 0.5 * 0.1 = -0.025, scale strays by at most 0.1, and alpha is still halved;
    // from just after 0.6 seconds alpha is full while the jolts go on.
    const float strength = 1 - elapsed / MAX_TIME_THROUGH_EFFECT;
    const Vector3 shift = Vector3(RandomJolt(), -strength) * strength * THROUGH_SHIFT_RANGE;
    PoseContents(shift, Vector3(1.0f + RandomJolt() * strength * THROUGH_SCALE_RANGE, 1));
}

void MessageWindow::EndThroughEffect() {
    _isThroughEffect = false;
    m_throughAlpha = 1;
    PoseContents(Vector3(0));
}

void MessageWindow::PoseContents(const Vector3& position, const Vector3& scale) {
    contentsTransform->SetLocalPosition(position);
    contentsTransform->SetLocalScale(scale);
}

} // namespace Halvern

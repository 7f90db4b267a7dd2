/*
 * Runs one memory figure: its id, its fades and its trembling. Initialize has to come first, since
 * it builds the fader that the fades and Shake rely on. A fade pauses the shake, and OnFadeEnd
 * later hands control to the caller's action and then to a shake that was asked for meanwhile.
 */
#include "characters/memory/adv_memory_chara.h"

#include "data/local_data.h"
#include "engine/render/renderer.h"

namespace Halvern {
namespace {

constexpr float DIP_ALPHA = 0.3f;
const Engine::Shake TALKING_SHAKE{.seconds = 1.05f, .strength = {0.05f, 0.05f, 0.0f}, .vibrato = 1, .fadeOut = false};

} // namespace

ENGINE_COMPONENT(AdvMemoryChara);

void AdvMemoryChara::Setup(int id) {
    if (id != GameDefine::INVALID_VALUE) {
        m_charaID = id;
    }
    if (!m_transform) {
        m_transform = Object();
    }
}

void AdvMemoryChara::Initialize() {
    Setup(m_charaID);
    // Emplaced even when no material was found, so IsReady still turns true and loading can
    // finish.
    m_fader.emplace(Object(), TakeMaterial());
    SetEnable(false);
}

DitherFade::Materials AdvMemoryChara::TakeMaterial() const {
    const Ref<Engine::Renderer> renderer = Object().GetComponentInChildren<Engine::Renderer>();
    if (renderer && renderer->SharedMaterial()) {
        return {renderer->OwnMaterial()};
    }
    Log::Error("Memory Chara does NOT have {0}! ScenarioID = {1}", renderer ? "Material" : "Renderer",
               LocalData::Instance()->NextScenarioID());
    return {};
}

void AdvMemoryChara::DestroyChara() {
    m_onEndFadeSentAction = {};
    Object().Destroy();
}

void AdvMemoryChara::SetEnable(bool isEnable) {
    SetIsActive(isEnable);
    Object().SetActive(isEnable);
}

void AdvMemoryChara::StartFade(float targetAlpha, float duration, Action onFadeEnd) {
    if (duration <= 0.0f) {
        SetAlpha(targetAlpha);
        if (onFadeEnd) {
            onFadeEnd();
        }
        return;
    }
    // Kept in a member so that DestroyChara can drop it. A newer action replaces one still
    // waiting, which is then not called.
    m_onEndFadeSentAction = std::move(onFadeEnd);
    m_fader.value().StartFade(targetAlpha, duration, [this] { OnFadeEnd(); });
    PauseShake();
}

void AdvMemoryChara::StartFadeWithChangeActive(float targetAlpha, bool isActivate, float duration) {
    if (duration <= 0.0f) {
        SetAlpha(targetAlpha);
        SetEnable(isActivate);
        return;
    }
    m_isEnableOnFadeEnd = isActivate;
    m_fader.value().StartFade(targetAlpha, duration, [this] { SetEnable(m_isEnableOnFadeEnd); });
    PauseShake();
}

void AdvMemoryChara::PlayPingPongFade(float duration, Action onStartFadeEnd, Action onFadeEnd) {
    PauseShake();
    m_onEndFadeSentAction = std::move(onFadeEnd);
    // With a duration of 0.5, alpha reaches 0.3 after half a second, onBottom runs, and alpha is
    // back at 1 after a full second, whatever it was at first.
    m_fader.value().StartFade(DIP_ALPHA, duration, [this, duration, onBottom = std::move(onStartFadeEnd)] {
        if (onBottom) {
            onBottom();
        }
        m_fader->StartFade(1.0f, duration, [this] { OnFadeEnd(); });
    });
}

void AdvMemoryChara::OnFadeEnd() {
    // Emptied before the call, so an action that starts another fade can store its own. A
    // StopShake made by the action also still cancels the held shake below.
    if (const Action onEnd = std::exchange(m_onEndFadeSentAction, {})) {
        onEnd();
    }
    if (std::exchange(m_isHoldShakeOnFade, false)) {
        ProcessShake();
    }
}

void AdvMemoryChara::Shake() {
    if (m_fader.value().IsFading()) {
        m_isHoldShakeOnFade = true;
        PauseShake();
    } else {
        ProcessShake();
    }
}

void AdvMemoryChara::StopShake() {
    m_isHoldShakeOnFade = false;
    PauseShake();
}

void AdvMemoryChara::ProcessShake() {
    if (m_shakeTweener) {
        m_shakeTweener.Resume();
        return;
    }
    // The present position becomes the centre and stays so through pauses, until SetMoveFlag
    // disposes of the tween.
    m_shakeTweener =
        Engine::StartShake(*this, m_transform->LocalPosition(), TALKING_SHAKE, [this](const Vector3& position) {
            m_transform->SetLocalPosition(position);
        }).SetLoops(Engine::Tween::FOREVER, Engine::LoopKind::Incremental);
}

} // namespace Halvern

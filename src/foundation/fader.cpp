/*
 * Runs a colour tween and hands each new value to the subclass through UpdateColour. Forward and
 * reverse fades alike pass through ShowNewFade, which shows the first colour at once; Update then
 * advances the tween until it stops and calls OnFadeEnd. While the automatic fade is still
 * pending, Update only counts frames towards it.
 */
#include "foundation/fader.h"

#include "engine/base/clock.h"

namespace Halvern {

void IFader::Describe(Engine::Fields& fields) {
    fields("m_fadeDuration", m_fadeDuration)("m_isFadeOnStart", m_isFadeOnStart);
    fields("m_startColour", m_startColour)("m_targetColour", m_targetColour);
    fields("m_onStartFadeEnd", m_onStartFadeEnd)("m_onStartFadeEvents", m_onStartFadeEvents);
    fields("m_waitFrameOnStart", m_waitFrameOnStart);
}

void IFader::DescribeActions(Engine::Actions& actions) {
    actions("SkipToEnd", &IFader::SkipToEnd)("Dispose", &IFader::Dispose);
}

void IFader::StartFade(Color start, Color end, float duration, bool isDeactivateOnEnd, EndAction onTweenEndMethod) {
    // Going from opaque red to transparent black would darken on the way; here the end becomes
    // transparent red, so that only the alpha changes.
    if (start.a <= 0.0f) {
        start = end.WithAlpha(0.0f);
    } else if (end.a <= 0.0f) {
        end = start.WithAlpha(0.0f);
    }

    m_startColour = start;
    m_targetColour = end;
    // While this flag is set, Update goes to UpdateStartFade and would never advance the tween
    // started below.
    m_isFadeOnStart = false;
    m_isDeactivateOnEnd = isDeactivateOnEnd;
    m_colourTweener.Start(start, end, duration, std::move(onTweenEndMethod));
    ShowNewFade();
}

void IFader::StartFade(Color end, float duration, bool isDeactivateOnEnd, EndAction onTweenEndMethod) {
    StartFade(CurrentColour(), end, duration, isDeactivateOnEnd, std::move(onTweenEndMethod));
}

void IFader::StartFade(Color start, Color end, EndAction onTweenEndMethod) {
    StartFade(start, end, m_fadeDuration, false, std::move(onTweenEndMethod));
}

void IFader::StartFade(Color end, EndAction onTweenEndMethod) {
    StartFade(CurrentColour(), end, std::move(onTweenEndMethod));
}

void IFader::StartReverseFade(EndAction onTweenEndMethod, bool isActivateObject, bool isDeactivateOnEnd) {
    Object().SetActive(isActivateObject);
    // Takes the duration of the tweener's last run, which need not be `m_fadeDuration`.
    StartReverseFade(m_colourTweener.Duration(), isDeactivateOnEnd, std::move(onTweenEndMethod));
}

void IFader::StartReverseFade(float duration, bool isDeactivateOnEnd, EndAction onTweenEndMethod) {
    m_isDeactivateOnEnd = isDeactivateOnEnd;
    m_colourTweener.SetDuration(duration);
    m_colourTweener.StartReverse(std::move(onTweenEndMethod));
    ShowNewFade();
}

void IFader::ShowNewFade() {
    UpdateColour();
    OnFade();
    // A tween that is already over would never reach the end branch of Update, so its end is
    // handled here.
    if (!IsFading()) {
        OnFadeEnd();
    }
}

void IFader::SkipToEnd() {
    // Runs in addition to the call from Awake, so a subclass's OnInitialize must bear being
    // repeated.
    OnInitialize();
    // A run of some length, so that it can be played backwards afterwards.
    m_colourTweener.Start(m_startColour, m_targetColour, DEFAULT_FADE_DURATION);
    m_colourTweener.Update(DEFAULT_FADE_DURATION);
    UpdateColour();
    // Still set only if the automatic fade has not begun, since StartFade clears it; its end is
    // then announced from here.
    if (m_isFadeOnStart) {
        OnStartFadeEnd();
    }
}

void IFader::Dispose() {
    m_colourTweener.Dispose();
    m_isFadeOnStart = false;
}

void IFader::OnFadeEnd() {
    if (m_isDeactivateOnEnd) {
        Object().SetActive(false);
    }
}

void IFader::OnStartFadeEnd() {
    m_onStartFadeEnd.Invoke();
    m_isFadeOnStart = false;
}

void IFader::Update() {
    if (m_isFadeOnStart) {
        UpdateStartFade();
    } else if (IsFading()) {
        m_colourTweener.Update(Engine::Time::Delta());
        UpdateColour();
        if (!IsFading()) {
            OnFadeEnd();
        }
    }
}

void IFader::UpdateStartFade() {
    // With a wait of 2, two updates only count and the third starts the fade.
    if (m_frameCount < m_waitFrameOnStart) {
        ++m_frameCount;
        return;
    }
    StartFade(m_startColour, m_targetColour, m_fadeDuration, true, [this] { OnStartFadeEnd(); });
    m_onStartFadeEvents.Invoke();
}

} // namespace Halvern

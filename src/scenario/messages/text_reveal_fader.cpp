/*
 * Reveals a label by tinting characters white up to a running count and clear beyond it. StartFade
 * hides the text and starts a routine that waits one frame, then the delay, then raises the count
 * one character at a time until IsFinishedFade holds. ProcessEndFade announces the end, both when
 * the routine runs out and when ForceEndFade cuts it short.
 */
#include "scenario/messages/text_reveal_fader.h"

#include "engine/base/clock.h"

namespace Halvern {

ENGINE_COMPONENT(TextRevealFader);

void TextRevealFader::Describe(Engine::Fields& fields) {
    fields("waitTime", waitTime)("omitLastNum", omitLastNum);
}

void TextRevealFader::Awake() {
    _textComponent = GetComponent<Engine::Label>();
    _characterCount = static_cast<int>(_textComponent->CharacterCount());
    _currentCharacter = _characterCount;
    _textComponent->OnTextChanged().Subscribe(*this, [this] { OnChangeText(); });
}

void TextRevealFader::StartFade(float delay) {
    _currentFade.Dispose();
    ToggleAllText(false);
    _currentFade = Engine::StartRoutine(*this, RoutineTextFade(delay));
}

void TextRevealFader::ForceEndFade() {
    _currentFade.Dispose();
    if (_fading) {
        ProcessEndFade();
    }
}

void TextRevealFader::ToggleAllText(bool flag) {
    _currentCharacter = flag ? RealCharacterCount() : 0;
    ResetAllText();
    if (flag) {
        ForceEndFade();
    }
}

Vector3 TextRevealFader::LastCharacterPosition() const {
    const auto& characters = _textComponent->Layout().characters;
    return characters.empty() ? Vector3(0) : Vector3(characters.back().cell.Center(), 0);
}

void TextRevealFader::OnChangeText() {
    // The count of shown characters is kept, so a running reveal goes on from the same place in
    // the new text.
    _characterCount = static_cast<int>(_textComponent->CharacterCount());
    ResetAllText();
    _subjectTextChanged.Emit();
}

void TextRevealFader::ResetAllText() {
    for (int i = 0; i < _characterCount; ++i) {
        _textComponent->SetCharacterTint(i, i < _currentCharacter ? Colors::WHITE : Colors::CLEAR);
    }
}

Routine TextRevealFader::RoutineTextFade(float delay) {
    _fading = true;
    co_await Engine::NextFrame();
    _subjectBeforeFadeDelay.Emit();

    // What a frame overshoots is carried on, so the pace does not depend on the frame rate.
    float pendingSeconds = delay;
    for (; pendingSeconds > 0; co_await Engine::NextFrame()) {
        pendingSeconds -= Engine::Time::Delta();
    }
    _subjectStartFade.Emit();

    while (!IsFinishedFade()) {
        _textComponent->SetCharacterTint(_currentCharacter++, Colors::WHITE);
        // With a wait of 0.03 and frames of 0.02 seconds, a character that starts from 0 takes two
        // frames and leaves -0.01, so the next takes one.
        for (pendingSeconds += waitTime; pendingSeconds > 0; co_await Engine::NextFrame()) {
            pendingSeconds -= Engine::Time::Delta();
        }
    }
    ProcessEndFade();
}

void TextRevealFader::ProcessEndFade() {
    // Cleared before the signal, so a listener that calls ForceEndFade gets no second end.
    _fading = false;
    _subjectEndFade.Emit();
}

} // namespace Halvern

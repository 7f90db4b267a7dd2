/*
 * Wraps a label and forwards the typing controls to its fader. Without a fader, visibility, fade
 * and speed calls do nothing.
 */
#include "scenario/messages/message_window_text.h"

namespace Halvern {

ENGINE_COMPONENT(MessageWindowText);

void MessageWindowText::Describe(Engine::Fields& fields) {
    fields("defaultMessageLength", defaultMessageLength)("dummyCharacter", dummyCharacter);
    fields("defaultWaitTime", defaultWaitTime)("difftimePerToggle", difftimePerToggle);
}

void MessageWindowText::Awake() {
    _textComponent = GetComponent<Engine::Label>();
    // Kept as the base for `SetLineLength`, so that repeated calls don't build on each other.
    _defaultSize = _textComponent->LocalRect().Size();
    _fader = GetComponent<TextRevealFader>();
    if (_fader) {
        // Pairs with the character that `SetText` appends; leaving out either one would show the
        // placeholder or swallow the text's last character.
        _fader->SetOmitLastNum(1);
    }
}

void MessageWindowText::SetText(std::string text) {
    _textComponent->SetText(_fader ? text + dummyCharacter : text);
}

void MessageWindowText::SetTextVisible(bool flag) {
    if (_fader) {
        _fader->ToggleAllText(flag);
    }
}

void MessageWindowText::StartFade(float delay) {
    if (_fader) {
        _fader->StartFade(delay);
    }
}

void MessageWindowText::SetTextSpeed(int speed) {
    if (_fader) {
        // With the defaults, speed 0 waits 0.03 s and speed 2 waits 0.012 s; the result stays
        // positive up to speed 3.
        _fader->SetWaitTime(defaultWaitTime - difftimePerToggle * static_cast<float>(speed));
    }
}

void MessageWindowText::SetLineLength(float numByJp) {
    if (defaultMessageLength > 0) {
        _textComponent->Rectangle()->SetSize({_defaultSize.x / defaultMessageLength * numByJp, _defaultSize.y});
    }
}

void MessageWindowText::ToggleCentering(bool) {
    _textComponent->Style().align = Engine::TextAlign::Center;
}

} // namespace Halvern

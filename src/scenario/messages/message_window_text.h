#pragma once

#include <string>

#include "scenario/messages/text_reveal_fader.h"

namespace Halvern {

/// A label of a message window. With a `TextRevealFader` on its object the text is typed out, and ends in a character
/// that is never shown and keeps a place free for the wait icon. Without one it is simply set.
class MessageWindowText : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool HasFader() const { return static_cast<bool>(_fader); }
    bool IsAllVisible() const { return !_fader || _fader->IsFinishedFade(); }

    void SetText(std::string text);
    void SetTextVisible(bool flag);
    void StartFade(float delay);
    /// In steps about 0; higher is faster.
    void SetTextSpeed(int speed);

    /// The label's width in full-width characters, outright or from its designed length. Both do nothing unless that
    /// length has been given.
    void SetLineLength(float numByJp);
    void SetLineLengthDiff(float diffByJp) { SetLineLength(defaultMessageLength + diffByJp); }
    /// Centres the text, whatever the flag.
    void ToggleCentering(bool flag);

    // These need the fader.
    Stream<> OnBeforeFadeDelay() const { return _fader->OnBeforeFadeDelay(); }
    Stream<> OnStartFade() const { return _fader->OnStartFade(); }
    Stream<> OnEndFade() const { return _fader->OnEndFade(); }
    Vector3 LastCharacterPosition() const { return _fader->LastCharacterPosition(); }

private:
    void Awake() override;

    /// How many full-width characters the label's designed width holds.
    float defaultMessageLength = -1;
    /// Seconds for each character at speed 0, and how many fewer for each step.
    float defaultWaitTime = 0.03f;
    float difftimePerToggle = 0.009f;
    std::string dummyCharacter = "■";

    Ref<Engine::Label> _textComponent;
    Ref<TextRevealFader> _fader;
    Vector2 _defaultSize{0};
};

} // namespace Halvern

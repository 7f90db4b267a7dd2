#pragma once

#include "engine/ui/label.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// Types out the label on its object, one character after another. It only tints characters, so the text is laid out
/// once and its lines never shift. Disabling it ends a running reveal.
class TextRevealFader : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Seconds for each character; 0 or less shows them all in one step.
    float WaitTime() const { return waitTime; }
    void SetWaitTime(float seconds) { waitTime = seconds; }
    /// How many characters at the end of the text are never shown and not counted.
    void SetOmitLastNum(int count) { omitLastNum = count; }

    /// Hides the text and types it from the start after `delay` seconds. A running reveal is dropped without its end.
    void StartFade(float delay);
    /// Stops a running reveal where it is, and announces its end.
    void ForceEndFade();
    /// Shows all and ends a running reveal, or hides all and lets it run on.
    void ToggleAllText(bool flag);

    bool IsFinishedFade() const { return _currentCharacter >= RealCharacterCount(); }
    int RealCharacterCount() const { return _characterCount - omitLastNum; }
    /// The middle of the last character, shown or not, in the label's space.
    Vector3 LastCharacterPosition() const;

    Stream<> OnBeforeFadeDelay() const { return _subjectBeforeFadeDelay; }
    Stream<> OnStartFade() const { return _subjectStartFade; }
    Stream<> OnEndFade() const { return _subjectEndFade; }
    Stream<> OnRenderedTextChanged() const { return _subjectTextChanged; }

private:
    void Awake() override;
    void OnDisable() override { ForceEndFade(); }

    void OnChangeText();
    void ResetAllText();
    Routine RoutineTextFade(float delay);
    void ProcessEndFade();

    float waitTime = 0.03f;
    int omitLastNum = 0;

    Ref<Engine::Label> _textComponent;
    bool _fading = false;
    /// How many characters are shown.
    int _currentCharacter = 0;
    int _characterCount = 0;
    RoutineHandle _currentFade;
    Subject<> _subjectBeforeFadeDelay;
    Subject<> _subjectStartFade;
    Subject<> _subjectEndFade;
    Subject<> _subjectTextChanged;
};

} // namespace Halvern

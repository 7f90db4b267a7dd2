#pragma once

#include "engine/scene/event.h"
#include "foundation/color_define.h"
#include "foundation/tweener.h"

namespace Halvern {

/// Fades one coloured thing from a start colour to a target colour. A subclass says what that thing is.
///
/// Unless `m_isFadeOnStart` is cleared it runs one fade by itself when it starts, and switches off at its end; any
/// other fade, `Dispose` or being disabled cancels that. End actions are those of a Tweener: that of a fade which was
/// replaced runs when its successor ends.
class IFader : public Engine::Component {
public:
    using EndAction = Tweener<Color>::EndAction;

    /// In seconds.
    static constexpr float DEFAULT_FADE_DURATION = 0.65f;

    void Describe(Engine::Fields& fields) override;
    void DescribeActions(Engine::Actions& actions) override;

    void Initialize() { OnInitialize(); }

    bool IsFading() const { return m_colourTweener.IsActive(); }
    float RemainingTime() const { return m_colourTweener.RemainingTime(); }
    virtual bool IsFadeVisible() const { return false; }
    /// The colour that fading reached last, which `SetColour` does not change.
    virtual Color CurrentColour() const { return m_colourTweener.CurrentValue(); }

    /// A transparent end takes the other end's hue. With a duration of 0 or less the fade ends inside the call.
    void StartFade(Color start, Color end, float duration, bool isDeactivateOnEnd, EndAction onTweenEndMethod = {});
    /// What these leave out is the current colour, the fader's own duration, and staying on at the end.
    void StartFade(Color end, float duration, bool isDeactivateOnEnd, EndAction onTweenEndMethod = {});
    void StartFade(Color start, Color end, EndAction onTweenEndMethod = {});
    void StartFade(Color end, EndAction onTweenEndMethod = {});

    /// Plays the last fade backwards: over the same time after switching the object on or off, or over another.
    void StartReverseFade(EndAction onTweenEndMethod, bool isActivateObject, bool isDeactivateOnEnd);
    void StartReverseFade(float duration, bool isDeactivateOnEnd, EndAction onTweenEndMethod = {});

    /// Shows the target colour and runs the end actions, but switches nothing on or off.
    void SkipToEnd();
    /// Stops where it is, and drops the end actions.
    void Dispose();

    virtual void SetColour(Color /*colour*/) {}
    virtual void SetActive(bool isActive) { Object().SetActive(isActive); }

protected:
    virtual void OnInitialize() = 0;
    /// A fade has begun.
    virtual void OnFade() {}
    virtual void OnFadeEnd();
    /// Shows the tween's current value.
    virtual void UpdateColour() {}
    virtual void OnStartFadeEnd();

    void Awake() override { OnInitialize(); }
    void OnDisable() override { m_isFadeOnStart = false; }

    Color m_startColour = ColorDefine::Black;
    Color m_targetColour = ColorDefine::TransparentBlack;
    bool m_isDeactivateOnEnd = false;
    Tweener<Color> m_colourTweener;

private:
    void Update() override;
    void UpdateStartFade();
    void ShowNewFade();

    float m_fadeDuration = DEFAULT_FADE_DURATION;
    bool m_isFadeOnStart = true;
    Engine::Event m_onStartFadeEnd;
    Engine::Event m_onStartFadeEvents;
    int m_waitFrameOnStart = 0;
    int m_frameCount = 0;
};

} // namespace Halvern

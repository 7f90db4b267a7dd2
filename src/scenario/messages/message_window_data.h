#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "scenario/messages/message_player.h"

namespace Halvern {

class IChara;
class MessageWindow;

/// Fills the message window on its object from a line, and moves it. Positions are in the pool's container.
///
/// Two things run side by side. The order says where the window is: 0 at the speaker's head, 1 at rest, 2 and beyond
/// faded out in place; the window glides from one to the next. The body fades in, idles, and may be hidden.
class MessageWindowData : public Engine::Component {
public:
    /// The order of the newest line.
    static constexpr int RESTING_ORDER = 1;

    void Describe(Engine::Fields& fields) override;

    /// Also starts the body's fade-in.
    void InitWindowByData(const MessageLine& data);
    /// True without a line.
    bool IsMonologue() const;
    /// A monologue has no voice.
    void PlayVoice();
    void StopVoice() {}
    /// What the speech tails point at: the speaker on the stage, or else the window itself.
    Ref<GameObject> GetWaveTarget() const;

    // The order

    int GetOrder() const { return _messageOrder; }
    void SetOrder(int order) { _messageOrder = order; }
    /// Both skip the glide.
    void SetPositionToOrder();
    void SetPositionToOrder(int order);
    void SetOriginPosition(const Vector3& position) { _originPos = position; }
    /// One frame of the glide.
    void UpdateWindowPosition();
    Vector3 GetFadePosition() const { return Engine::Lerp(_originPos, zeroPos, _fadeOrder); }
    float GetFadeAlpha() const { return _fadeOrder < RESTING_ORDER ? _fadeOrder : 2 - _fadeOrder; }

    // The body

    void StartFadeInCanvas();
    void StartHide();
    /// For a window whose line is over: the body stays as it is, and is no longer fading in, idling or hiding.
    void Retire();
    bool IsPlayingFadeIn() const { return m_bodyState == BodyState::FadingIn; }
    bool IsIdling() const { return m_bodyState == BodyState::Idling; }
    bool IsPlayingHide() const { return m_bodyState == BodyState::Hiding; }

private:
    enum class BodyState { FadingIn, Idling, Hiding, Hidden, Retired };

    void Awake() override;
    void OnDisable() override { Retire(); }

    void ApplySkinColor();
    Vector3 FindOrigin() const;
    void ApplyOrder();
    void SetTriangleSpeed(float speed);
    void RunBody(Routine routine);
    Routine FadeInRoutine();
    Routine HideRoutine();

    /// The body, which also grows as it fades in.
    Ref<Engine::CanvasGroup> canvasGroup;
    Ref<Engine::CanvasGroup> namePlateCanvasGroup;
    Ref<Engine::Animator> triangleParentAnimator;
    std::vector<Ref<Engine::Animator>> triangleAnimators;
    /// The share of the glide's remaining way that is covered in a second, usually and while the body hides.
    float fadeSpeed = 10;
    float fadeOutSpeed = 5;
    /// The alpha of the skin's colour.
    float alphaMultiply = 0.9f;
    Vector3 zeroPos{0, -425, 0};
    Vector3 hidePos{0, -450, 0};
    /// Where a line starts that has no head to start from.
    Vector3 m_offStagePos{0, -500, 0};
    float fadeInScale = 0.9f;
    float fadeInSec = 1;
    float namePlateFadeInSec = 1;
    float fadeOutSec = 1;
    float namePlateFadeOutSec = 1;

    Ref<MessageWindow> _message;
    MessageLine _textData;
    Ref<IChara> _charaObject;
    int _messageOrder = 0;
    /// Glides towards the order.
    float _fadeOrder = 0;
    Vector3 _originPos{0};
    BodyState m_bodyState = BodyState::Hidden;
    RoutineHandle m_bodyRoutine;
};

} // namespace Halvern

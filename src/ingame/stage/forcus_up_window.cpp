/*
 * Opens, moves and closes a window that carries a picture. An opening runs in three steps: OnOpen
 * stops what is running and records the state, the window is placed, and PlayOpening animates it
 * by popup, dither or movement. Other code may call OnOpen and OpenDither as separate steps,
 * without the placing. Closing plays the same kinds in reverse and ends in OnClosed, which resets
 * the state and hides the window.
 */
#include "ingame/stage/forcus_up_window.h"

#include "engine/render/mesh_renderer.h"
#include "foundation/math/transform_extension.h"
#include "ingame/stage/main_position.h"

namespace Halvern {

ENGINE_COMPONENT(ForcusUpWindow);

void ForcusUpWindow::Describe(Engine::Fields& fields) {
    fields("m_isDisableOnStart", m_isDisableOnStart)("m_isResetLocalOnStart", m_isResetLocalOnStart);
    fields("m_easeType", m_easeType)("m_defaultScale", m_defaultScale);
}

void ForcusUpWindow::Initialize() {
    m_ditherFade.emplace(Object());
    TransformExtension::ResetLocal(Object(), m_isResetLocalOnStart, m_isResetLocalOnStart, false);
    if (m_isDisableOnStart) {
        Hide();
    }
}

void ForcusUpWindow::OpenWorldPoint(Picture texture, const Transition& transition, int id, const Vector3& position,
                                    const Vector3& scale, EndAction onEnd) {
    OnOpen(std::move(texture), position, id);
    PlaceFacingPlayer(position);
    PlayOpening(transition, scale, std::move(onEnd));
}

void ForcusUpWindow::Open(Picture texture, const Transition& transition, int id, const Vector3& target, float distance,
                          const Vector3& offset, const Vector3& scale, EndAction onEnd) {
    OnOpen(std::move(texture), target, id);
    const Vector3 player = MainPosition::MainTransform()->Position();
    // The window stands on the line from the player to the target. With the player at the origin,
    // a target at (0, 0, 10), a distance of 2 and an offset of (0, 1, 0), it lands at (0, 1, 2).
    PlaceFacingPlayer(player + Engine::Normalized(target - player) * distance + offset);
    PlayOpening(transition, scale, std::move(onEnd));
}

void ForcusUpWindow::OnOpen(Picture texture, const Vector3& target, int id) {
    // A closing still under way would otherwise finish later and hide the window just opened.
    StopAnimations();
    m_id = id;
    m_isOpen = true;
    m_isBusy = true;
    // Kept for the Move transition, which starts an opening here and returns here on closing.
    m_target = target;
    SetSprite(std::move(texture));
    Show();
}

void ForcusUpWindow::OpenDither(const Vector3& scale, float duration, EndAction onEnd) {
    PlayOpening({FadeType::Dither, duration}, scale, std::move(onEnd));
}

void ForcusUpWindow::PlaceFacingPlayer(const Vector3& position) {
    Object().SetPosition(position);
    // A quad is seen from its -Z side.
    Object().SetRotation(Engine::LookRotation(position - MainPosition::MainTransform()->Position()));
}

void ForcusUpWindow::PlayOpening(const Transition& transition, const Vector3& scale, EndAction onEnd) {
    // Clears the busy flag before the caller's action runs, so that action already finds the
    // opening finished.
    const auto onOpened = [this, onEnd = std::move(onEnd)] {
        m_isBusy = false;
        if (onEnd) {
            onEnd();
        }
    };
    SetScale(scale);
    // An earlier dithered closing leaves the alpha at 0, which would make a popup or a move
    // invisible.
    Dither().SetModelAlpha(1.0f);
    if (transition.seconds <= 0.0f) {
        onOpened();
        return;
    }
    switch (transition.kind) {
        case FadeType::Popup:
            Object().SetLocalScale(Vector3(0.0f));
            // The default scale multiplies the requested one: 2 with a default of 0.5 ends at a
            // local scale of 1.
            ScaleTo(scale * m_defaultScale, transition.seconds, m_easeType).OnComplete(onOpened);
            break;
        case FadeType::Dither:
            Dither().SetModelAlpha(0.0f);
            Dither().StartFade(1.0f, transition.seconds, onOpened);
            break;
        case FadeType::Move: {
            // The final place is read before the jump to the target, because MoveTo starts from
            // wherever the object stands.
            const Vector3 place = Object().Position();
            Object().SetPosition(m_target);
            MoveTo(place, transition.seconds, transition.ease).OnComplete(onOpened);
            break;
        }
        // Any other kind counts as opened at once; otherwise the window would stay busy.
        default: onOpened();
    }
}

void ForcusUpWindow::Close(const Transition& transition, EndAction onEnd) {
    // The flag falls when a closing begins, so a second Close during the animation returns here
    // and does not restart it.
    if (!std::exchange(m_isOpen, false)) {
        return;
    }
    // The id is given up as soon as closing begins, not when the window has gone.
    m_id = GameDefine::INVALID_VALUE;
    if (transition.seconds <= 0.0f) {
        OnClosed();
        return;
    }
    const auto onClosed = [this, onEnd = std::move(onEnd)] {
        OnClosed();
        if (onEnd) {
            onEnd();
        }
    };
    switch (transition.kind) {
        case FadeType::Popup: ScaleTo(Vector3(0.0f), transition.seconds, m_easeType).OnComplete(onClosed); break;
        case FadeType::Dither:
            // A change of picture that is under way would fade the window in again.
            Dither().Stop();
            Dither().StartFade(0.0f, transition.seconds, onClosed);
            break;
        case FadeType::Move:
            ScaleTo(Vector3(0.0f), transition.seconds, transition.ease);
            // Shrinking and moving take the same time, and only the move carries the completion,
            // so OnClosed runs once.
            MoveTo(m_target, transition.seconds, transition.ease).OnComplete(onClosed);
            break;
        default: OnClosed();
    }
}

void ForcusUpWindow::ChangeTexture(Picture texture, float fadeSeconds) {
    if (fadeSeconds <= 0.0f) {
        SetSprite(std::move(texture));
        return;
    }
    // The picture is swapped while the window is fully faded out. Each half takes the whole of
    // fadeSeconds, so 0.15 makes a change of 0.3 seconds.
    Dither().StartFade(0.0f, fadeSeconds, [this, texture = std::move(texture), fadeSeconds] {
        SetSprite(texture);
        Dither().StartFade(1.0f, fadeSeconds, [this] { m_isBusy = false; });
    });
}

void ForcusUpWindow::ResetSetting() {
    TransformExtension::ResetLocal(Object());
    SetScale(Vector3(1.0f));
    OnClosed();
}

void ForcusUpWindow::SetSprite(Picture texture) {
    if (const auto material = GetComponent<Engine::MeshRenderer>()->OwnMaterial()) {
        material->SetMainTexture(std::move(texture));
    }
}

const Engine::Tween& ForcusUpWindow::ScaleTo(const Vector3& localScale, float seconds, Engine::Ease ease) {
    // One scale tween at a time: two would both write the scale. The new one starts from the
    // present scale, so closing a half-open popup shrinks it from there.
    m_scaleTween.Dispose();
    m_scaleTween = Engine::StartTween(*this, Object().LocalScale(), localScale, seconds,
                                      [this](const Vector3& scale) { Object().SetLocalScale(scale); });
    return m_scaleTween.SetEase(ease);
}

const Engine::Tween& ForcusUpWindow::MoveTo(const Vector3& position, float seconds, Engine::Ease ease) {
    m_moveTween.Dispose();
    m_moveTween = Engine::StartTween(*this, Object().Position(), position, seconds,
                                     [this](const Vector3& point) { Object().SetPosition(point); });
    return m_moveTween.SetEase(ease);
}

void ForcusUpWindow::StopAnimations() {
    m_scaleTween.Dispose();
    m_moveTween.Dispose();
    Dither().Stop();
}

void ForcusUpWindow::OnClosed() {
    // ResetSetting and a closing without duration arrive here with animations possibly still
    // running, which would go on changing the hidden window.
    StopAnimations();
    m_id = GameDefine::INVALID_VALUE;
    m_isOpen = false;
    m_isBusy = false;
    m_target = Vector3(0.0f);
    Hide();
}

} // namespace Halvern

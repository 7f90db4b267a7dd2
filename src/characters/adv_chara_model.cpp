/*
 * Drives what is seen of a character through three tweeners, for opacity, outline size and outline
 * colour. Requests go through one shared start rule, OnUpdate advances the running tweens, and
 * each value is written through the model's setters into its materials. Motions can be changed at
 * the bottom of an opacity dip, where the end action of the fall plays the motion and starts the
 * rise. Setup must run first, because it fills the materials, the animator and the animation that
 * the other methods use.
 */
#include "characters/adv_chara_model.h"

#include "characters/adv_chara.h"
#include "characters/look/generic_look_target_ik.h"
#include "foundation/color_define.h"

namespace Halvern {
namespace {

constexpr float DEFAULT_OUTLINE_SIZE = 0.1f;
constexpr int _HAIR_WAIT_FRAMES = 2;

/// The rule that the model's three tweens share.
template <typename T, typename Write>
void StartUnlessRunning(Tweener<T>& tweener, const T& from, const T& to, float duration, AdvCharaModel::Action onEnd,
                        Write write) {
    // `from`, `to` and `duration` go unused here, so the running tween keeps its course and its
    // length.
    if (tweener.IsActive()) {
        tweener.AddAction(std::move(onEnd));
    } else if (duration > 0.0f) {
        tweener.Start(from, to, duration, std::move(onEnd));
        // Written at once, so that the model shows the starting value before the first OnUpdate.
        write(from);
    } else {
        // The tweener must hold the new value too. If an end action makes such an instant change
        // during Update, StepIfRunning afterwards writes CurrentValue, and a stale one would undo
        // it.
        tweener.SetCurrentValue(to);
        write(to);
        if (onEnd) {
            onEnd();
        }
    }
}

template <typename T, typename Write>
void StepIfRunning(Tweener<T>& tweener, float delta, Write write) {
    if (tweener.IsActive()) {
        tweener.Update(delta);
        write(tweener.CurrentValue());
    }
}

} // namespace

ENGINE_COMPONENT(AdvCharaModel);

void AdvCharaModel::Setup(AdvChara& chara) {
    m_chara = chara;
    // Comes before GetAdditionalMaterials, whose overrides may fetch materials from the renderers
    // and must get the model's own copies.
    m_materials.TakeFrom(Object());
    GetAdditionalMaterials();
    m_lookTarget = GetComponent<GenericLookTargetIK>();
    m_animator = Object().Child(0)->GetComponent<Engine::Animator>();
    m_animation.emplace(m_animator);
    // One who is first shown without focus would otherwise stand in the skeleton's rest pose.
    m_animator->Step(0.0f);
    // StartFade begins at the present opacity, so a fade to 1 right after Setup rises from 0.3 and
    // not from 0.
    SetModelAlpha(_MIN_FADE_ALPHA);
    ResetOutline();
}

void AdvCharaModel::OnUpdate(float delta) {
    // The setters are virtual, and a bound pointer to a virtual member still dispatches, so an
    // override in a derived model receives each step as well.
    StepIfRunning(m_alphaTweener, delta, std::bind_front(&AdvCharaModel::SetModelAlpha, this));
    StepIfRunning(m_ColorTweener, delta, std::bind_front(&AdvCharaModel::SetModelOutlineColor, this));
    StepIfRunning(m_threasholdTweener, delta, std::bind_front(&AdvCharaModel::SetModelOutlineSize, this));
}

void AdvCharaModel::OnEndSequence() {
    // The tweens go before the outline is reset, or a later update would write their values over
    // it. The opacity is not reset and stays where the fade left it.
    m_alphaTweener.Dispose();
    m_threasholdTweener.Dispose();
    m_ColorTweener.Dispose();
    ResetOutline();
}

void AdvCharaModel::ResetOutline() {
    SetModelOutlineSize(DEFAULT_OUTLINE_SIZE);
    SetModelOutlineColor(ColorDefine::OutlineDay);
}

void AdvCharaModel::StartFade(float targetAlpha, float duration, Action onTweenEnd) {
    StartUnlessRunning(m_alphaTweener, Alpha(), targetAlpha, duration, std::move(onTweenEnd),
                       std::bind_front(&AdvCharaModel::SetModelAlpha, this));
}

void AdvCharaModel::StartOutlineSizeChange(float targetSize, float duration, Action onTweenEnd) {
    StartUnlessRunning(m_threasholdTweener, OutlineSize(), targetSize, duration, std::move(onTweenEnd),
                       std::bind_front(&AdvCharaModel::SetModelOutlineSize, this));
}

void AdvCharaModel::StartOutlineColorChange(const Color& targetColor, float duration, Action onTweenEnd) {
    StartUnlessRunning(m_ColorTweener, OutlineColor(), targetColor, duration, std::move(onTweenEnd),
                       std::bind_front(&AdvCharaModel::SetModelOutlineColor, this));
}

void AdvCharaModel::StartOutlineChangeWithFade(std::optional<Color> color, std::optional<float> size, float targetAlpha,
                                               float duration) {
    // Everything is captured by value, since the action normally runs long after this call has
    // returned. The outline is set with a duration of 0 so that it changes in one step while the
    // model is faint. With a `duration` of 0 the fall, the change and the rise all happen inside
    // this call.
    StartFade(targetAlpha, duration, [this, color, size, duration] {
        if (color) {
            StartOutlineColorChange(*color, 0.0f);
        }
        if (size) {
            StartOutlineSizeChange(*size, 0.0f);
        }
        StartFade(_MAX_FADE_ALPHA, duration);
    });
}

void AdvCharaModel::PlayPingPongFade(float targetAlpha, float duration, Action onStartFadeEnd, Action onFadeEnd) {
    // Not the fade's last value: the character may have been shown by a direct write since.
    PlayPingPongFade(Alpha(), targetAlpha, duration, std::move(onStartFadeEnd), std::move(onFadeEnd));
}

void AdvCharaModel::PlayPingPongFade(float startAlpha, float targetAlpha, float duration, Action onStartFadeEnd,
                                     Action onFadeEnd) {
    if (IsFading()) {
        m_alphaTweener.AddAction(std::move(onStartFadeEnd));
        return;
    }
    // This bypasses StartFade because the start is given by the caller. Nothing is written here,
    // so `startAlpha` first shows through OnUpdate.
    m_alphaTweener.Start(startAlpha, targetAlpha, duration,
                         CreatePingpongFadeStartEndAction(duration, std::move(onStartFadeEnd), std::move(onFadeEnd)));
}

AdvCharaModel::Action AdvCharaModel::CreatePingpongFadeStartEndAction(float duration, Action onStartFadeEnd,
                                                                      Action onFadeEnd) {
    return [this, duration, onBottom = std::move(onStartFadeEnd), onEnd = std::move(onFadeEnd)] {
        if (onBottom) {
            onBottom();
        }
        // The rise begins at 0.3 whatever the fall aimed at: after a fall to 0 the opacity goes on
        // from 0.3 to 1. `onEnd` is copied, as the captures of this lambda are const.
        m_alphaTweener.Start(_MIN_FADE_ALPHA, _MAX_FADE_ALPHA, duration, onEnd);
    };
}

void AdvCharaModel::PlayAnimation(int id, bool isFade, bool isSkipAnimation) {
    // With the default values the opacity falls to 0.2 in 0.3 seconds, the motion changes, and the
    // rise to 1 takes another 0.3. The end action comes back here with `isFade` false, which keeps
    // the two methods from calling each other without end.
    if (isFade) {
        PlayAnimationWithFade(id, isSkipAnimation, _DEFAULT_ALPHA, _FADE_DURATION);
        return;
    }
    // The animator has to be on before the motion is given to it, and the jump to the end has to
    // follow the motion that it skips.
    EnableAnimatorForFrame();
    Animation().PlayAnimation(id, isSkipAnimation);
    SkipAnimationOnNonForcus();
}

void AdvCharaModel::PlayAnimationWithFade(int id, bool isSkipAnimation, float targetAlpha, float duration) {
    StartFade(targetAlpha, duration, CreateAnimationWithFadeAction(id, isSkipAnimation, duration));
}

AdvCharaModel::Action AdvCharaModel::CreateAnimationWithFadeAction(int id, bool isSkipAnimation, float duration) {
    return [this, id, isSkipAnimation, duration] {
        PlayAnimation(id, false, isSkipAnimation);
        // Starts the rise only if the tweener no longer counts as active when its end actions run.
        // Otherwise this call would merely add an empty action.
        StartFade(_MAX_FADE_ALPHA, duration);
        PlayLipSyncAnimation();
    };
}

void AdvCharaModel::EnableAnimatorForFrame() const {
    if (!m_chara->IsForcused()) {
        m_animator->SetEnabled(true);
        m_chara->ReserveForcus(false);
    }
}

void AdvCharaModel::SkipAnimationOnNonForcus() const {
    // SettleWithoutForcus stands first because it does the jump itself. Behind the look-at checks,
    // a character without a look-at or without hair would not be settled.
    if (SettleWithoutForcus() && m_lookTarget && m_lookTarget->HasHair()) {
        Engine::AfterFrames(*m_lookTarget, _HAIR_WAIT_FRAMES, [look = m_lookTarget] { look->UpdateLookAtProcess(); });
    }
}

bool AdvCharaModel::SettleWithoutForcus() const {
    if (m_chara->IsForcused()) {
        return false;
    }
    SkipAnimation();
    if (m_lookTarget) {
        m_lookTarget->BodyLookAtTrigger = true;
    }
    return true;
}

void AdvCharaModel::SetTexture(TextureType type) {
    const auto entry = std::ranges::find(m_textures, type, &AdvCharaTextureData::Type);
    // The type worn at first is Normal, so asking for Normal then writes nothing and the materials
    // keep the texture they came with. A type without a texture leaves the current type as it was:
    // after a failed Night the model still counts as Normal, and Room can follow.
    if (type != m_currentTextureType && entry != m_textures.end() && entry->Texture) {
        m_materials.SetMainTexture(entry->Texture);
        m_currentTextureType = type;
    }
}

void AdvCharaModel::Hide() {
    // The tweeners are left alone, so a fade under way pauses while the character is hidden and
    // goes on after Show.
    SetRenderEnable(false);
    SetIsActive(false);
}

void AdvCharaModel::Show() {
    SetRenderEnable(true);
    SetIsActive(true);
}

} // namespace Halvern

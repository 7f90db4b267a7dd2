#pragma once

#include <optional>

#include "characters/adv_chara_animation.h"
#include "characters/adv_chara_texture.h"
#include "characters/chara_node.h"
#include "characters/material_copies.h"
#include "foundation/tweener.h"
#include "foundation/updateable_component.h"

namespace Halvern {

class AdvChara;
class GenericLookTargetIK;

/// What is seen of a story character: its opacity, outline, texture and motions. It lives beside the `AdvChara`, and
/// expects an animator on its first child.
///
/// Its fades and outline changes advance only while the character is shown. One that is asked for while another of its
/// kind runs does not start: only its end action is kept, for the end of the running one. Each end action carries the
/// values of its own request, so that a motion, a face and an outline asked for within one dip are all taken, rather
/// than the last of them twice.
class AdvCharaModel : public UpdateableComponent {
public:
    using Node = CharaNode;
    using Action = std::function<void()>;
    using TextureType = AdvCharaTextureData::TextureType;

    static constexpr int _DEFAULT_MOTION_ID = 100;
    static constexpr int _DEFAULT_FACIAL_ID = 300;
    /// The opacity at which a motion is changed inside a fade, and the seconds of each half of that fade.
    static constexpr float _DEFAULT_ALPHA = 0.2f;
    static constexpr float _FADE_DURATION = 0.3f;
    static constexpr float _MIN_FADE_ALPHA = 0.3f;
    static constexpr float _MAX_FADE_ALPHA = 1.0f;

    void Describe(Engine::Fields& fields) override { fields("m_textures", m_textures); }
    /// Gives the renderers materials of their own.
    void Setup(AdvChara& chara);
    void OnUpdate(float delta) override;
    /// Drops the running fades with their end actions, and puts the outline back.
    void OnEndSequence();

    float Alpha() const { return m_materials.Alpha(); }
    float OutlineSize() const { return m_materials.OutlineSize(); }
    Color OutlineColor() const { return m_materials.OutlineColor(); }
    virtual void SetModelAlpha(float alpha) { m_materials.SetAlpha(alpha); }
    virtual void SetModelOutlineSize(float size) { m_materials.SetOutlineSize(size); }
    virtual void SetModelOutlineColor(const Color& color) { m_materials.SetOutlineColor(color); }

    bool IsFading() const { return m_alphaTweener.IsActive(); }
    bool IsOutlineSizeChanging() const { return m_threasholdTweener.IsActive(); }
    bool IsOutlineColorChanging() const { return m_ColorTweener.IsActive(); }
    /// With a duration of 0 or less each of these three ends inside the call.
    virtual void StartFade(float targetAlpha, float duration, Action onTweenEnd = {});
    void StartOutlineSizeChange(float targetSize, float duration, Action onTweenEnd = {});
    void StartOutlineColorChange(const Color& targetColor, float duration, Action onTweenEnd = {});
    /// Fades down to `targetAlpha`, sets what is given, and fades back up; each half lasts `duration`.
    void StartOutlineChangeWithFade(std::optional<Color> color, std::optional<float> size, float targetAlpha,
                                    float duration);
    /// Fades down from the present opacity, calls `onStartFadeEnd`, and fades back up from `_MIN_FADE_ALPHA`. If a fade
    /// is running already, only `onStartFadeEnd` is kept.
    void PlayPingPongFade(float targetAlpha, float duration, Action onStartFadeEnd, Action onFadeEnd = {});
    void PlayPingPongFade(float startAlpha, float targetAlpha, float duration, Action onStartFadeEnd,
                          Action onFadeEnd = {});

    Ref<Engine::Animator> Animator() const { return m_animator; }
    int CurrentAnimationID() const { return Animation().CurrentID(); }
    /// A motion or an expression. A character without focus always jumps to its end.
    virtual void PlayAnimation(int id, bool isFade, bool isSkipAnimation);
    virtual void PlayAnimationWithFade(int id, bool isSkipAnimation, float targetAlpha, float duration);
    void PlayLipSyncAnimation() const { Animation().PlayLipSyncAnimation(); }
    void SkipAnimation() const { Animation().SkipAnimation(); }
    /// These two act only on a character without focus.
    void EnableAnimatorForFrame() const;
    void SkipAnimationOnNonForcus() const;

    /// Does nothing for a type that the character has no texture for.
    void SetTexture(TextureType type);
    void SetRenderEnable(bool isEnabled) const { m_materials.SetRenderersEnabled(isEnabled); }
    void Hide();
    void Show();

protected:
    /// Called once the renderers have their own materials.
    virtual void GetAdditionalMaterials() {}
    /// What happens at the bottom of the two kinds of dip.
    virtual Action CreateAnimationWithFadeAction(int id, bool isSkipAnimation, float duration);
    virtual Action CreatePingpongFadeStartEndAction(float duration, Action onStartFadeEnd, Action onFadeEnd);

    AdvCharaAnimation& Animation() { return m_animation.value(); }
    const AdvCharaAnimation& Animation() const { return m_animation.value(); }
    /// Jumps to the end of the motion, and has the look-at take that pose as its base. False if the character has
    /// focus, when it does nothing.
    bool SettleWithoutForcus() const;

private:
    void ResetOutline();

    std::vector<AdvCharaTextureData> m_textures;
    TextureType m_currentTextureType = TextureType::Normal;
    MaterialCopies m_materials;
    Tweener<float> m_alphaTweener;
    Tweener<float> m_threasholdTweener;
    Tweener<Color> m_ColorTweener;

    Ref<AdvChara> m_chara;
    Ref<GenericLookTargetIK> m_lookTarget;
    Ref<Engine::Animator> m_animator;
    std::optional<AdvCharaAnimation> m_animation;
};

} // namespace Halvern

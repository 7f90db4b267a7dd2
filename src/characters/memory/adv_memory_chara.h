#pragma once

#include <optional>

#include "characters/chara.h"
#include "core/app/dither_fade.h"
#include "engine/flow/tween.h"
#include "foundation/updateable_component.h"

namespace Halvern {

/// A simplified figure that stands for a person in memory mode, and trembles while they speak. Its first child is its
/// head. It hides itself when it first runs, and can be used from then on. Without a material it logs an error, and
/// its fades only take their time.
class AdvMemoryChara : public UpdateableComponent, public IChara {
public:
    using Action = std::function<void()>;

    /// -1 keeps the id it has.
    void Setup(int id);
    void OnUpdate(float delta) override { m_fader->Update(delta); }
    bool IsReady() const { return m_fader.has_value(); }

    Ref<GameObject> Head() const override { return Object().Child(0); }
    Ref<GameObject> Transform() const override { return m_transform; }
    void SetTransform(Ref<GameObject> root) override { m_transform = std::move(root); }
    /// The person, whichever of their costumes was loaded.
    CharaID ID() const override { return static_cast<CharaID>(GameDefine::GetOriginalCharaID(m_charaID)); }
    int LoadedID() const { return m_charaID; }
    void DestroyChara() override;
    void SetEnable(bool isEnable) override;

    void SetAlpha(float alpha) { m_fader.value().SetModelAlpha(alpha); }
    /// With a duration of 0 or less these two end inside the call.
    void StartFade(float targetAlpha, float duration, Action onFadeEnd);
    void StartFadeWithChangeActive(float targetAlpha, bool isActivate, float duration);
    /// Fades down, calls `onStartFadeEnd` and fades back up; each half lasts `duration`.
    void PlayPingPongFade(float duration, Action onStartFadeEnd, Action onFadeEnd = {});

    /// During a fade it waits for the end of that, unless the fade shows or hides the figure.
    void Shake();
    /// Also forgets a shake that waits for the end of a fade: the person has stopped talking.
    void StopShake();
    /// To be called before the figure is moved: its next shake then centres on the new place.
    void SetMoveFlag() const { m_shakeTweener.Dispose(); }

private:
    void Initialize() override;

    DitherFade::Materials TakeMaterial() const;
    void OnFadeEnd();
    void ProcessShake();
    void PauseShake() const { m_shakeTweener.Pause(); }

    int m_charaID = 0;
    Ref<GameObject> m_transform;
    std::optional<DitherFade> m_fader;
    Engine::Tween m_shakeTweener;
    Action m_onEndFadeSentAction;
    bool m_isHoldShakeOnFade = false;
    bool m_isEnableOnFadeEnd = true;
};

} // namespace Halvern
